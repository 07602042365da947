/*
 * Builds rectangle objects in two ways. The sized overloads make a mesh first and hand it to
 * MeshExtensions, which wraps it in a new object; the camera overloads make an empty object first
 * and let SceneObjectExtensions attach a rectangle to it. Both ways come with one colour or a list
 * of colours.
 */
#include "effects/GeometryUtils.h"

#include "effects/MeshExtensions.h"
#include "effects/SceneObjectExtensions.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/Material.h"

namespace Velmora {

// The mesh is made from the name, size, winding flag and colour; the material is moved on and
// joins it only when the object is made.
Host::GameObject* GeometryUtils::CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                                 std::shared_ptr<Host::Material> material, Host::Color color) {
  return MeshExtensions::AttachMeshToNewSceneObject(
      MeshExtensions::CreateRectangularMesh(name, size, reverseTriangles, color), std::move(material));
}

// Differs from the one above only in handing the whole colour list to the mesh builder.
Host::GameObject* GeometryUtils::CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                                 std::shared_ptr<Host::Material> material,
                                                 const std::vector<Host::Color>& colors) {
  return MeshExtensions::AttachMeshToNewSceneObject(
      MeshExtensions::CreateRectangularMesh(name, size, reverseTriangles, colors), std::move(material));
}

// Delegates to the shorter overload, then sets layer and parent on the result. That result is used
// without a null check, so the shorter overload has to return an object.
Host::GameObject* GeometryUtils::CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                                 std::shared_ptr<Host::Material> material, Host::Color color, int layer,
                                                 Host::Transform* parent) {
  Host::GameObject* go = CreateRectangle(name, size, reverseTriangles, std::move(material), color);
  go->layer = layer;
  go->transform().SetParent(parent, true);
  return go;
}

// The type of the colours argument picks the list overload in the inner call; layer and parent
// follow as in the single-colour version.
Host::GameObject* GeometryUtils::CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                                 std::shared_ptr<Host::Material> material,
                                                 const std::vector<Host::Color>& colors, int layer,
                                                 Host::Transform* parent) {
  Host::GameObject* go = CreateRectangle(name, size, reverseTriangles, std::move(material), colors);
  go->layer = layer;
  go->transform().SetParent(parent, true);
  return go;
}

// The object is created in the current world, so one must exist before the call. The camera is
// only passed on for the attach step and no reference to it is kept here.
Host::GameObject* GeometryUtils::CreateRectangleSizeOfCamera(const std::string& name,
                                                             std::shared_ptr<Host::Material> material, Host::Color color,
                                                             const Host::Camera& cam, const std::string& layerName) {
  Host::GameObject* go = Host::World::Current().CreateObject(name);
  SceneObjectExtensions::AttatchRectangleSizeOfCamera(*go, cam, std::move(material), color, layerName);
  return go;
}

// Same order as above: the object has to exist first, because the attach step works on a reference
// to it.
Host::GameObject* GeometryUtils::CreateRectangleSizeOfCamera(const std::string& name,
                                                             std::shared_ptr<Host::Material> material,
                                                             const std::vector<Host::Color>& colors,
                                                             const Host::Camera& cam, const std::string& layerName) {
  Host::GameObject* go = Host::World::Current().CreateObject(name);
  SceneObjectExtensions::AttatchRectangleSizeOfCamera(*go, cam, std::move(material), colors, layerName);
  return go;
}

}  // namespace Velmora
