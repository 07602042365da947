/*
 * Makes lines as components on objects of their own, fills their point lists and picks the camera
 * they are drawn through. The points stay in world space here; a line's own camera comes before
 * the shared one, and that before the main camera.
 */
#include "host/render/VectorLine.h"

#include "host/camera/Camera.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

namespace {
Handle<Camera>& LinesCamera() {
  static Handle<Camera> camera;
  return camera;
}
}  // namespace

// The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t);
}

void VectorLine::Describe(ComponentSchema<VectorLine>& s) {
  DescribeRenderer(s);
  s.Field("points", &VectorLine::points3);
  s.Field("lineWidth", &VectorLine::lineWidth);
  s.Field("lineType", &VectorLine::lineType);
  s.Field("joins", &VectorLine::joins);
  s.Field("texture", &VectorLine::texture);
  s.Field("color", &VectorLine::color);
  s.Field("camera", &VectorLine::camera);
  s.Field("drawn", &VectorLine::drawn);
  s.Field("inInterface", &VectorLine::inInterface);
}

// Gives null when no world is running, so check the result. The new line stays hidden until Draw
// or Draw3D sets drawn.
VectorLine* VectorLine::Create(std::string_view name, std::vector<Vector3> points, float width, LineType lineType,
                               Joins joins) {
  auto* world = World::TryCurrent();
  if (!world) return nullptr;
  auto* line = world->CreateObject(std::string(name))->AddComponent<VectorLine>();
  line->points3 = std::move(points);
  line->lineWidth = width;
  line->lineType = lineType;
  line->joins = joins;
  return line;
}

void VectorLine::Destroy(Handle<VectorLine>& line) {
  if (auto* world = World::TryCurrent(); world && line) world->Destroy(line->gameObject());
  // Cleared even when there is no world to destroy the object in.
  line = nullptr;
}

void VectorLine::SetCamera3D(Camera* camera) { LinesCamera() = Handle<Camera>(camera); }
Camera* VectorLine::Camera3D() { return LinesCamera().Get(); }

Camera* VectorLine::DrawingCamera() const {
  if (camera) return camera.Get();
  if (auto* c = Camera3D()) return c;
  return Camera::main();
}

void VectorLine::Resize(int count) { points3.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

void VectorLine::MakeCurve(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p3, int segments, int index) {
  if (segments < 1 || index < 0) return;
  // Both ends are written, hence the + 1: index 2 with 4 segments fills points 2 to 6 and needs 7.
  // A longer list keeps its other points.
  if (pointCount() < index + segments + 1) Resize(index + segments + 1);
  for (int j = 0; j <= segments; ++j)
    points3[static_cast<std::size_t>(index + j)] = Bezier(p0, c1, c2, p3, static_cast<float>(j) / segments);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::VectorLine)
