// A line of constant pixel width through world points, drawn through a camera: the trail and map
// paths of the travel screen, the path editor's curve and handles.
//
// Points are world positions; the line is turned into screen pixels through `camera` (or the one set
// with SetCamera3D, or the main camera) each time it is drawn, so it keeps its width in pixels while
// the camera moves or zooms. Line types: Continuous joins point k to k + 1; Discrete joins the pairs
// (0, 1), (2, 3), ...; Points draws a square of the line's width at every point. Joins of a
// continuous line: Weld meets neighbouring segments at a mitred corner, Fill keeps the segments
// square and fills the wedge between them, None leaves them apart.
//
// The line shows only after Draw() or Draw3D() was called once and while its object is active. Both
// put it in the one draw order of world renderers and canvases, by sorting layer and order (a map
// canvas, its trail on the same layer one order up, and a canvas above it shows the traveller over the
// trail); Draw marks it as the interface's (inInterface), Draw3D as the world's. The texture is kept by
// name for the look of the line; the window draws it in `color`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/EnumNames.h"
#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"
#include "host/render/Renderer.h"

namespace Host {

class Camera;

enum class LineType { Continuous, Discrete, Points };
inline constexpr EnumNames<LineType, 3> LineTypeNames{{{
    {LineType::Continuous, "Continuous"}, {LineType::Discrete, "Discrete"}, {LineType::Points, "Points"}}}};
constexpr const auto& EnumNamesOf(LineType) { return LineTypeNames; }
enum class Joins { Fill, Weld, None };
inline constexpr EnumNames<Joins, 3> JoinsNames{{{
    {Joins::Fill, "Fill"}, {Joins::Weld, "Weld"}, {Joins::None, "None"}}}};
constexpr const auto& EnumNamesOf(Joins) { return JoinsNames; }
inline bool EnumFromText(std::string_view text, LineType& out) { return LineTypeNames.FromText(text, out); }
inline bool EnumFromText(std::string_view text, Joins& out) { return JoinsNames.FromText(text, out); }
inline const char* ToText(LineType type) { return LineTypeNames.NameOf(type); }
inline const char* ToText(Joins joins) { return JoinsNames.NameOf(joins); }

class VectorLine : public Renderer {
 public:
  static void Describe(ComponentSchema<VectorLine>& s);

  // A new object of that name in the active scene carrying the line.
  static VectorLine* Create(std::string_view name, std::vector<Vector3> points, float width,
                            LineType lineType = LineType::Continuous, Joins joins = Joins::None);
  // Destroys the line's object; the handle reads empty afterwards.
  static void Destroy(Handle<VectorLine>& line);
  // The camera lines without their own camera are drawn through; none: the main camera.
  static void SetCamera3D(Camera* camera);
  static Camera* Camera3D();

  int pointCount() const { return static_cast<int>(points3.size()); }
  // Grows or shrinks the point list; new points sit at the origin.
  void Resize(int count);
  // Writes a cubic Bezier from p0 to p3 (control points c1, c2) as segments + 1 points starting at
  // point index `index`, growing the list when it is too short.
  void MakeCurve(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p3, int segments, int index = 0);
  void Draw() { drawn = true, inInterface = true; }
  void Draw3D() { drawn = true, inInterface = false; }
  // The camera this line is drawn through now (its own, the lines' camera or the main one).
  Camera* DrawingCamera() const;

  std::vector<Vector3> points3;
  float lineWidth = 1;  // screen pixels
  LineType lineType = LineType::Continuous;
  Joins joins = Joins::None;
  std::string texture;
  Color color = Color::white();
  Handle<Camera> camera;
  bool drawn = false;
  bool inInterface = false;
};

// The cubic Bezier at t in [0, 1].
Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p3, float t);

}  // namespace Host
