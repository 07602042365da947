// Rectangle meshes and attaching meshes to scene objects.
//
// A rectangle's `size` holds half extents (x, y) and a depth z. Its first texture coordinate runs
// along y and the second along x, so BlendColors makes a vertical gradient: first colour at the
// bottom edge, second at the top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace Host {
class GameObject;
class Material;
class Mesh;
}  // namespace Host

namespace Velmora {

class MeshExtensions {
 public:
  static std::shared_ptr<Host::Mesh> CreateRectangularMesh(const std::string& name, Host::Vector3 size,
                                                           bool reverseTriangles);
  static std::shared_ptr<Host::Mesh> CreateRectangularMesh(const std::string& name, Host::Vector3 size,
                                                           bool reverseTriangles, Host::Color color);
  static std::shared_ptr<Host::Mesh> CreateRectangularMesh(const std::string& name, Host::Vector3 size,
                                                           bool reverseTriangles, const std::vector<Host::Color>& colors);
  static void MakeRectangle(Host::Mesh& mesh, Host::Vector3 size, bool reverseTriangles);
  static void SetColor(Host::Mesh& mesh, Host::Color color);
  // Reads the first two colours; with only one the mesh takes it plainly, with none it is left as is.
  static void BlendColors(Host::Mesh& mesh, const std::vector<Host::Color>& blendColors);
  // Adds a mesh renderer (with the material, when given) and a mesh filter holding the mesh.
  static void AttachMeshToSceneObject(std::shared_ptr<Host::Mesh> mesh, Host::GameObject& go,
                                      std::shared_ptr<Host::Material> material);
  static Host::GameObject* AttachMeshToNewSceneObject(std::shared_ptr<Host::Mesh> mesh,
                                                      std::shared_ptr<Host::Material> material);
};

}  // namespace Velmora
