// Rectangle objects made in one call: a new object named `name` holding a rectangle mesh of that name.
#pragma once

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

// Stateless helpers that are called without an instance. Materials are taken by value and moved
// along, so a caller that passes a copy keeps its own share.
class GeometryUtils {
 public:
  // One colour for the whole rectangle; layer and parent are left as the new object got them.
  static Host::GameObject* CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                           std::shared_ptr<Host::Material> material, Host::Color color);
  // Takes a list of colours for the mesh in place of a single one.
  static Host::GameObject* CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                           std::shared_ptr<Host::Material> material,
                                           const std::vector<Host::Color>& colors);
  // Also puts the object on a layer, given by number, and under a parent.
  static Host::GameObject* CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                           std::shared_ptr<Host::Material> material, Host::Color color, int layer,
                                           Host::Transform* parent);
  // The colour-list version of the call above, with the same layer and parent steps.
  static Host::GameObject* CreateRectangle(const std::string& name, Host::Vector3 size, bool reverseTriangles,
                                           std::shared_ptr<Host::Material> material,
                                           const std::vector<Host::Color>& colors, int layer, Host::Transform* parent);
  // Takes no size, since the rectangle is fitted to the camera, and names its layer by text, not
  // number.
  static Host::GameObject* CreateRectangleSizeOfCamera(const std::string& name, std::shared_ptr<Host::Material> material,
                                                       Host::Color color, const Host::Camera& cam,
                                                       const std::string& layerName);
  // As above, with a list of colours.
  static Host::GameObject* CreateRectangleSizeOfCamera(const std::string& name, std::shared_ptr<Host::Material> material,
                                                       const std::vector<Host::Color>& colors, const Host::Camera& cam,
                                                       const std::string& layerName);
};

}  // namespace Velmora
