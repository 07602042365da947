#include "effects/SceneObjectExtensions.h"

#include "effects/MeshExtensions.h"
#include "effects/TransformExtensions.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/Material.h"

namespace Velmora {

void SceneObjectExtensions::AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                                   std::shared_ptr<Host::Material> material, Host::Color color) {
  MeshExtensions::AttachMeshToSceneObject(MeshExtensions::CreateRectangularMesh(go.name, size, reverseTriangles, color),
                                          go, std::move(material));
}

void SceneObjectExtensions::AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                                   std::shared_ptr<Host::Material> material,
                                                   const std::vector<Host::Color>& colors) {
  MeshExtensions::AttachMeshToSceneObject(MeshExtensions::CreateRectangularMesh(go.name, size, reverseTriangles, colors),
                                          go, std::move(material));
}

void SceneObjectExtensions::AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                                   std::shared_ptr<Host::Material> material, Host::Color color,
                                                   int layer, Host::Transform* parent) {
  AttatchRectangularMesh(go, size, reverseTriangles, std::move(material), color);
  go.layer = layer;
  go.transform().SetParent(parent, true);
}

void SceneObjectExtensions::AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                                   std::shared_ptr<Host::Material> material,
                                                   const std::vector<Host::Color>& colors, int layer,
                                                   Host::Transform* parent) {
  AttatchRectangularMesh(go, size, reverseTriangles, std::move(material), colors);
  go.layer = layer;
  go.transform().SetParent(parent, true);
}

void SceneObjectExtensions::ForeachChild(Host::GameObject& go, const std::function<void(Host::GameObject&)>& action) {
  TransformExtensions::ForeachChild(go.transform(), [&](Host::Transform& t) { action(*t.gameObject()); });
}

void SceneObjectExtensions::ForeachDescendant(Host::GameObject& go,
                                              const std::function<void(Host::GameObject&)>& action) {
  TransformExtensions::ForeachDescendant(go.transform(), [&](Host::Transform& t) { action(*t.gameObject()); });
}

Host::GameObject* SceneObjectExtensions::FindChild(Host::GameObject& go, const std::string& name) {
  Host::Transform* found = go.transform().Find(name);
  return found ? found->gameObject() : nullptr;
}

Host::GameObject* SceneObjectExtensions::FindChild(Host::GameObject& go,
                                                   const std::function<bool(Host::GameObject&)>& predicate) {
  Host::Transform* found =
      TransformExtensions::FindChild(go.transform(), [&](Host::Transform& t) { return predicate(*t.gameObject()); });
  return found ? found->gameObject() : nullptr;
}

Host::GameObject* SceneObjectExtensions::CreateChild(Host::GameObject& go, const std::string& name) {
  Host::GameObject* child = go.world().CreateObject(name.empty() ? std::string("New Game Object") : name);
  child->transform().SetParent(&go.transform(), false);
  return child;
}

}  // namespace Velmora
