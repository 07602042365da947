// Small operations over scene objects: rectangle meshes, children, descendants, finding and making children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace Host {
class Camera;
class GameObject;
class Material;
class Transform;
}  // namespace Host

namespace Velmora {

class SceneObjectExtensions {
 public:
  // A rectangle mesh named after the object, in one colour or the two-colour gradient.
  static void AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                     std::shared_ptr<Host::Material> material, Host::Color color);
  static void AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                     std::shared_ptr<Host::Material> material, const std::vector<Host::Color>& colors);
  // The same, then the layer is set and `parent` becomes the parent, keeping the world position.
  static void AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                     std::shared_ptr<Host::Material> material, Host::Color color, int layer,
                                     Host::Transform* parent);
  static void AttatchRectangularMesh(Host::GameObject& go, Host::Vector3 size, bool reverseTriangles,
                                     std::shared_ptr<Host::Material> material, const std::vector<Host::Color>& colors,
                                     int layer, Host::Transform* parent);

  // A rectangle covering the camera's view at world z 0 (half extents: the world point of the screen's
  // top-right corner at the depth minus the camera's z), on the named layer, parented to the camera.
  static void AttatchRectangleSizeOfCamera(Host::GameObject& go, const Host::Camera& cam,
                                           std::shared_ptr<Host::Material> material, Host::Color color,
                                           const std::string& layerName);
  static void AttatchRectangleSizeOfCamera(Host::GameObject& go, const Host::Camera& cam,
                                           std::shared_ptr<Host::Material> material,
                                           const std::vector<Host::Color>& colors, const std::string& layerName);
  static Host::Vector3 CameraRectangleSize(const Host::Camera& cam);

  static void ForeachChild(Host::GameObject& go, const std::function<void(Host::GameObject&)>& action);
  static void ForeachDescendant(Host::GameObject& go, const std::function<void(Host::GameObject&)>& action);
  // `name` may be a path of child names ("Panel/Label").
  static Host::GameObject* FindChild(Host::GameObject& go, const std::string& name);
  static Host::GameObject* FindChild(Host::GameObject& go, const std::function<bool(Host::GameObject&)>& predicate);
  // A new empty object at the parent's origin; an empty name gives "New Game Object".
  static Host::GameObject* CreateChild(Host::GameObject& go, const std::string& name);
};

}  // namespace Velmora
