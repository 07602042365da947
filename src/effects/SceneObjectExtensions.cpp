/*
 * Gives scene objects rectangle meshes and walks, searches or extends their child trees. The mesh
 * calls build on each other: the camera-sized form works out a size and a layer, passes them to
 * the form that sets layer and parent, and that one calls the plain form, which creates the mesh
 * and attaches it. The child calls turn callbacks on objects into callbacks on transforms and
 * leave the traversal to TransformExtensions. No state is kept between calls.
 */
#include "effects/SceneObjectExtensions.h"

#include "effects/MeshExtensions.h"
#include "effects/TransformExtensions.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/input/Screen.h"
#include "host/loop/ProjectSettings.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/Material.h"

namespace Velmora {

// The mesh takes its name from the object's name at the time of the call; a later rename does not
// reach it.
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
  // The mesh is attached first, then the object is moved to its layer and parent. The true passed
  // to SetParent keeps the object where it is in the world, whatever offset the parent has.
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

// Uses minus the camera's z as the depth, which lands on world z 0 for an unrotated camera looking
// along positive z. An orthographic camera at (0, 0, -10) with half height 5 and aspect 1.6 gives
// (8, 5, 0). The result is a world point, so it equals the half extents when the camera sits over
// the x and y origin.
Host::Vector3 SceneObjectExtensions::CameraRectangleSize(const Host::Camera& cam) {
  return cam.ScreenToWorldPoint({static_cast<float>(Host::Screen::width()), static_cast<float>(Host::Screen::height()),
                                 -cam.transform().position().z});
}

namespace {
// A negative result from NameToLayer means the name is unknown; the rectangle is then still made,
// on layer 0, with a warning.
int LayerOrDefault(const std::string& layerName) {
  const int layer = Host::ProjectSettings::NameToLayer(layerName);
  if (layer < 0) {
    Host::Log::WarningFormat("Unknown layer '{0}'; using Default.", layerName);

    return 0;
  }
  return layer;
}
}  // namespace

void SceneObjectExtensions::AttatchRectangleSizeOfCamera(Host::GameObject& go, const Host::Camera& cam,
                                                         std::shared_ptr<Host::Material> material, Host::Color color,
                                                         const std::string& layerName) {
  // The size is measured before the object is parented to the camera, and the world-keeping
  // parenting leaves the object's world position unchanged.
  AttatchRectangularMesh(go, CameraRectangleSize(cam), false, std::move(material), color, LayerOrDefault(layerName),
                         &cam.transform());
}

void SceneObjectExtensions::AttatchRectangleSizeOfCamera(Host::GameObject& go, const Host::Camera& cam,
                                                         std::shared_ptr<Host::Material> material,
                                                         const std::vector<Host::Color>& colors,
                                                         const std::string& layerName) {
  AttatchRectangularMesh(go, CameraRectangleSize(cam), false, std::move(material), colors, LayerOrDefault(layerName),
                         &cam.transform());
}

// The wrapper lambda captures the action by reference, which holds because it is used only during
// this call.
void SceneObjectExtensions::ForeachChild(Host::GameObject& go, const std::function<void(Host::GameObject&)>& action) {
  TransformExtensions::ForeachChild(go.transform(), [&](Host::Transform& t) { action(*t.gameObject()); });
}

void SceneObjectExtensions::ForeachDescendant(Host::GameObject& go,
                                              const std::function<void(Host::GameObject&)>& action) {
  TransformExtensions::ForeachDescendant(go.transform(), [&](Host::Transform& t) { action(*t.gameObject()); });
}

// Gives null when nothing matches, so callers have to test the result.
Host::GameObject* SceneObjectExtensions::FindChild(Host::GameObject& go, const std::string& name) {
  Host::Transform* found = go.transform().Find(name);
  return found ? found->gameObject() : nullptr;
}

// The predicate sees objects although the search runs over transforms; the match is turned back
// into its object.
Host::GameObject* SceneObjectExtensions::FindChild(Host::GameObject& go,
                                                   const std::function<bool(Host::GameObject&)>& predicate) {
  Host::Transform* found =
      TransformExtensions::FindChild(go.transform(), [&](Host::Transform& t) { return predicate(*t.gameObject()); });
  return found ? found->gameObject() : nullptr;
}

Host::GameObject* SceneObjectExtensions::CreateChild(Host::GameObject& go, const std::string& name) {
  // The child is created in the parent's own world, so both belong to the same one.
  Host::GameObject* child = go.world().CreateObject(name.empty() ? std::string("New Game Object") : name);
  // False keeps the local values rather than the world ones, which puts the new object at the
  // parent's origin.
  child->transform().SetParent(&go.transform(), false);
  return child;
}

}  // namespace Velmora
