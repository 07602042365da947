/*
 * Builds four-vertex rectangle meshes, colours them per vertex and hangs them on scene objects.
 * The creating overloads share one path: the plain one makes the geometry, and the coloured ones
 * call it first and then SetColor or BlendColors. That order matters, because both colouring steps
 * take the number of colours from the vertices, and the blend also reads the texture coordinates.
 */
#include "effects/MeshExtensions.h"

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/math/Mathf.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

namespace Velmora {

std::shared_ptr<Host::Mesh> MeshExtensions::CreateRectangularMesh(const std::string& name, Host::Vector3 size,
                                                                  bool reverseTriangles) {
  auto mesh = std::make_shared<Host::Mesh>(name);
  MakeRectangle(*mesh, size, reverseTriangles);
  return mesh;
}

std::shared_ptr<Host::Mesh> MeshExtensions::CreateRectangularMesh(const std::string& name, Host::Vector3 size,
                                                                  bool reverseTriangles, Host::Color color) {
  auto mesh = CreateRectangularMesh(name, size, reverseTriangles);
  SetColor(*mesh, color);
  return mesh;
}

std::shared_ptr<Host::Mesh> MeshExtensions::CreateRectangularMesh(const std::string& name, Host::Vector3 size,
                                                                  bool reverseTriangles,
                                                                  const std::vector<Host::Color>& colors) {
  auto mesh = CreateRectangularMesh(name, size, reverseTriangles);
  BlendColors(*mesh, colors);
  return mesh;
}

void MeshExtensions::MakeRectangle(Host::Mesh& mesh, Host::Vector3 size, bool reverseTriangles) {
  const float sx = size.x, sy = size.y, sz = size.z;
  // The size is used on both sides of zero, so (2, 1, 5) gives a rectangle 4 wide and 2 high with
  // its vertices at z 5.
  mesh.vertices = {{-sx, -sy, sz}, {sx, -sy, sz}, {sx, sy, sz}, {-sx, sy, sz}};
  mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // One list is the other read backwards, which flips the winding while both keep the diagonal
  // from vertex 0 to vertex 2.
  mesh.triangles = reverseTriangles ? std::vector<int>{3, 2, 0, 2, 1, 0} : std::vector<int>{0, 1, 2, 0, 2, 3};
}

void MeshExtensions::SetColor(Host::Mesh& mesh, Host::Color color) {
  mesh.colors.assign(static_cast<std::size_t>(mesh.vertexCount()), color);
}

void MeshExtensions::BlendColors(Host::Mesh& mesh, const std::vector<Host::Color>& blendColors) {
  if (blendColors.empty()) {
    Host::Log::WarningFormat("BlendColors on mesh {0} was given no colours.", mesh.name);
    return;
  }
  if (blendColors.size() == 1) {
    SetColor(mesh, blendColors[0]);
    return;
  }
  mesh.colors.resize(static_cast<std::size_t>(mesh.vertexCount()));
  for (std::size_t i = 0; i < mesh.colors.size(); ++i) {
    // A vertex without a texture coordinate takes the first colour. After MakeRectangle, t is 0
    // for vertices 0 and 1, and 1 for vertices 2 and 3.
    const float t = i < mesh.uv.size() ? Host::Mathf::Clamp01(mesh.uv[i].x) : 0.0f;
    mesh.colors[i] = Host::Color::Lerp(blendColors[0], blendColors[1], t);
  }
}

void MeshExtensions::AttachMeshToSceneObject(std::shared_ptr<Host::Mesh> mesh, Host::GameObject& go,
                                             std::shared_ptr<Host::Material> material) {
  auto* renderer = go.AddComponent<Host::MeshRenderer>();
  if (material) renderer->sharedMaterial = std::move(material);
  go.AddComponent<Host::MeshFilter>()->mesh = std::move(mesh);
}

Host::GameObject* MeshExtensions::AttachMeshToNewSceneObject(std::shared_ptr<Host::Mesh> mesh,
                                                             std::shared_ptr<Host::Material> material) {
  // The name is read before the mesh is moved away on the next line; a null mesh gives an object
  // called "Mesh".
  Host::GameObject* go = Host::World::Current().CreateObject(mesh ? mesh->name : std::string("Mesh"));
  AttachMeshToSceneObject(std::move(mesh), *go, std::move(material));
  return go;
}

}  // namespace Velmora
