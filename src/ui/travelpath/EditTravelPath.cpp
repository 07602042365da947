/*
 * Keeps a Bezier path as parallel lists of anchor and handle nodes and redraws two vector lines
 * from them after a change. Handle positions are read from the nodes themselves, while anchor
 * positions come from anchorPositions, so a dragged anchor's previous place is still known.
 * Methods that add or remove an anchor change the lists and numCurves together, then renumber the
 * nodes and redraw. The drawn curve also feeds back into editing: its points decide where an
 * anchor goes when it is inserted between two others. While a path exists, numCurves stays one
 * below the number of anchors.
 */
#include "ui/travelpath/EditTravelPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/camera/Camera.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "ui/travelpath/AnchorSettingsMenu.h"
#include "ui/travelpath/CurveControlPoint.h"
#include "ui/travelpath/DragObject.h"
#include "ui/travelpath/EditorPointer.h"

HOST_REGISTER_COMPONENT(Velmora::UI::EditTravelPath)

namespace Velmora::UI {

namespace {
const Host::Color ControlLineColor(0, 0.75f, 0.1f, 0.6f);

float Distance(Host::Vector3 a, Host::Vector3 b) {
  const Host::Vector3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
}  // namespace

void EditTravelPath::Describe(Host::ComponentSchema<EditTravelPath>& s) {
  s.Field("lineTexture", &EditTravelPath::lineTexture);
  s.Field("segments", &EditTravelPath::segments);
  s.Field("pointNodeTemplate", &EditTravelPath::pointNodeTemplate);
  s.Field("tangentNodeTemplate", &EditTravelPath::tangentNodeTemplate);
  s.Field("anchorMenu", &EditTravelPath::anchorMenu);
  s.Field("addAnchorDistance", &EditTravelPath::addAnchorDistance);
  s.Method("NewLine", &EditTravelPath::NewLine);
  // AddPoint has two overloads, so the cast picks the one without arguments; a bare member pointer
  // would be ambiguous.
  s.Method("AddPoint", static_cast<void (EditTravelPath::*)()>(&EditTravelPath::AddPoint));
}

// --- Queries

bool EditTravelPath::IsUniform(int index) const {
  // An index out of range reads as not uniform.
  return index >= 0 && index < static_cast<int>(isUniform.size()) && isUniform[static_cast<std::size_t>(index)];
}

// Reads the stored list, not the node, so it works even where MakeNode gave an empty handle. An
// index out of range gives the origin.
Host::Vector3 EditTravelPath::AnchorPosition(int index) const {
  return index >= 0 && index < static_cast<int>(anchorPositions.size()) ? anchorPositions[static_cast<std::size_t>(index)]
                                                                       : Host::Vector3{};
}

Host::Vector3 EditTravelPath::ControlInPosition(int index) const {
  // Falling back to the anchor gives a handle of zero length, so the drawing code needs no special
  // case for the first anchor or a missing node.
  if (index > 0 && index < static_cast<int>(controlInPoints.size()))
    if (const auto& node = controlInPoints[static_cast<std::size_t>(index)]) return node->transform().position();
  return AnchorPosition(index);
}

Host::Vector3 EditTravelPath::ControlOutPosition(int index) const {
  // The last anchor has no entry in controlOutPoints, so the size check sends it to the fallback.
  if (index >= 0 && index < static_cast<int>(controlOutPoints.size()))
    if (const auto& node = controlOutPoints[static_cast<std::size_t>(index)]) return node->transform().position();
  return AnchorPosition(index);
}

// Turns the handles' world positions into offsets from their anchor, which is what FromOffset
// takes: an anchor at (5, 0, 0) with its in-handle at (3, -2, 0) gives (-2, -2, 0). The unused
// handles at the two ends come out as zero offsets, not as missing tangents.
SplinePath EditTravelPath::ToSplinePath(std::string name) const {
  std::vector<SplineAnchor> anchors;
  for (int k = 0; k < AnchorCount(); ++k) {
    const Host::Vector3 a = AnchorPosition(k);
    anchors.emplace_back(a, SplineTangent::FromOffset(ControlInPosition(k) - a), SplineTangent::FromOffset(ControlOutPosition(k) - a),
                         IsUniform(k));
  }
  SplinePath path;
  // Without a line the width falls back to the 5 that CreateLine uses.
  path.Init(std::move(name), std::move(anchors), line ? line->lineWidth : 5, Host::LineType::Continuous, Host::Joins::Weld, segments);
  return path;
}

// --- Life cycle

void EditTravelPath::Start() {
  // Looked up before CreateLine because both vector lines are given the camera as they are made.
  // CreateLine resets the lists, so a path loaded before Start would be replaced by the default
  // one.
  mainCam = Host::Handle<Host::Camera>(Host::Camera::main());
  CreateLine();
}

void EditTravelPath::OnDestroy() { DestroyLine(); }

void EditTravelPath::Update() {
  // The window shrinks before the press is looked at, so a press in the frame where it runs out is
  // a first press.
  if (wasClicked) {
    timeToSecondClick -= Host::Time::deltaTime();
    if (timeToSecondClick <= 0) wasClicked = false;
  }
  const auto touch = EditorPointer::Primary();
  if (!touch || touch->phase != Host::TouchPhase::Began) return;
  const Host::Vector3 world = EditorPointer::WorldPosition(*touch);
  if (!EditorPointer::IsOver(*this, world)) return;
  // A press on a node is the node's, not the background's.
  for (const auto* list : {&anchorPoints, &controlInPoints, &controlOutPoints})
    for (const auto& node : *list)
      if (node && EditorPointer::IsOver(*node, world)) return;
  if (!wasClicked) {
    wasClicked = true;
    timeToSecondClick = DoubleClickWindowInSeconds;
    return;
  }
  // Cleared whether or not an anchor is added, so a third quick press opens a new pair. While the
  // menu is open the double click is used up without effect.
  wasClicked = false;
  if (!anchorMenu || !anchorMenu->isOpen) AddPointAt(world);
}

// --- Making and unmaking the path

void EditTravelPath::NewLine() {
  // Must come first: CreateLine clears the lists without destroying the nodes they hold, which
  // would leave those in the scene.
  DestroyLine();
  CreateLine();
}

// Builds the default path, one curve between two anchors at x = -5 and x = 5. Expects that no
// nodes are left from an earlier path.
void EditTravelPath::CreateLine() {
  anchorPoints.clear();
  controlInPoints.clear();
  controlOutPoints.clear();
  isUniform.clear();
  anchorPositions.clear();
  // Replaces whatever resolution was set before, the authored one included.
  segments = 30;
  const Host::Vector3 a0{-5, 0, 0}, a1{5, 0, 0};
  anchorPoints.push_back(MakeNode(CurveControlPointType::Anchor, a0));
  anchorPoints.push_back(MakeNode(CurveControlPointType::Anchor, a1));
  anchorPositions = {a0, a1};
  isUniform = {false, false};
  controlOutPoints.push_back(MakeNode(CurveControlPointType::TangentOut, {-3, 2, 0}));
  // Placeholder for the first anchor; without it the next in-handle would land on index 0, which
  // ControlInPosition does not read.
  controlInPoints.push_back({});
  controlInPoints.push_back(MakeNode(CurveControlPointType::TangentIn, {3, -2, 0}));
  numCurves = 1;
  MakeControlLine();
  // Created without points; UpdateLine below sizes and fills it.
  auto* curve = Host::VectorLine::Create("Curve", {}, 5, Host::LineType::Continuous, Host::Joins::Weld);
  if (curve) curve->texture = lineTexture;
  MakeCurve(curve);
  UpdateNodeIndexes();
  UpdateLine();
  UpdateControlLine();
}

// Rebuilds the editor from the path's values and leaves data itself unchanged. The old path goes
// before the count is checked, so data with fewer than two anchors leaves the editor empty.
void EditTravelPath::LoadLine(const SplinePath& data) {
  DestroyLine();
  const int count = static_cast<int>(data.anchorPoints.size());
  if (count < 2) return;
  segments = data.segments;
  numCurves = count - 1;
  anchorPoints.clear();
  controlInPoints.clear();
  controlOutPoints.clear();
  isUniform.clear();
  anchorPositions.clear();
  for (int k = 0; k < count; ++k) {
    const SplineAnchor& anchor = data.anchorPoints[static_cast<std::size_t>(k)];
    anchorPoints.push_back(MakeNode(CurveControlPointType::Anchor, anchor.position));
    anchorPositions.push_back(anchor.position);
    isUniform.push_back(anchor.isUniform);
    // Three anchors give the in-handles empty, 1, 2 and, by the next line, the out-handles 0, 1.
    controlInPoints.push_back(k > 0 ? MakeNode(CurveControlPointType::TangentIn, anchor.ControlIn()) : Host::Handle<CurveControlPoint>{});
    if (k < count - 1) controlOutPoints.push_back(MakeNode(CurveControlPointType::TangentOut, anchor.ControlOut()));
  }
  MakeCurve(data.GetLine());
  MakeControlLine();
  UpdateNodeIndexes();
  UpdateLine();
  UpdateControlLine();
}

// Also runs from OnDestroy, when the world may already be gone, and on lists with empty handles;
// DestroyNode checks for both.
void EditTravelPath::DestroyLine() {
  for (auto& node : anchorPoints) DestroyNode(node);
  for (std::size_t i = 1; i < controlInPoints.size(); ++i) DestroyNode(controlInPoints[i]);
  for (auto& node : controlOutPoints) DestroyNode(node);
  anchorPoints.clear();
  controlInPoints.clear();
  controlOutPoints.clear();
  isUniform.clear();
  anchorPositions.clear();
  numCurves = 0;
  Host::VectorLine::Destroy(line);
  Host::VectorLine::Destroy(controlLine);
}

// Changes only how finely the curve is drawn; anchors and handles stay put. Values below 1 are
// ignored, since a curve needs at least one step between its ends.
void EditTravelPath::ChangeResolution(int newSegments) {
  if (newSegments < 1) return;
  segments = newSegments;
  UpdateLine();
}

// --- Adding and removing anchors

void EditTravelPath::InsertAnchor(int index, Host::Vector3 position, Host::Vector3 in, Host::Vector3 out) {
  // The index must lie from 1 to count - 1, between two existing anchors: 0 would push a real
  // in-handle into the entry that has to stay empty, and count would run past the end of
  // controlOutPoints, which is one shorter. Renumbering and redrawing are left to the caller, who
  // may still want to move handles first.
  const auto at = static_cast<std::ptrdiff_t>(index);
  anchorPoints.insert(anchorPoints.begin() + at, MakeNode(CurveControlPointType::Anchor, position));
  controlInPoints.insert(controlInPoints.begin() + at, MakeNode(CurveControlPointType::TangentIn, in));
  controlOutPoints.insert(controlOutPoints.begin() + at, MakeNode(CurveControlPointType::TangentOut, out));
  isUniform.insert(isUniform.begin() + at, false);
  anchorPositions.insert(anchorPositions.begin() + at, position);
  ++numCurves;
}

// Appends an anchor a quarter of the last anchor distance further on. On the default path, with
// the last anchor at (5, 0, 0) and its in-handle at (3, -2, 0), the new anchor lands at (7.5, 0,
// 0), its in-handle at (5.5, -2, 0), and the old last anchor gets an out-handle at (7, 2, 0).
void EditTravelPath::AddPoint() {
  const int count = AnchorCount();
  if (count < 2) return;
  const Host::Vector3 last = AnchorPosition(count - 1), previous = AnchorPosition(count - 2);
  Host::Vector3 position = last + (last - previous) * 0.25f;
  // Out of view, the step goes back toward the previous anchor instead: x = 2.5 rather than 7.5 in
  // that example.
  if (!IsInView(position)) position = last - (last - previous) * 0.25f;
  const Host::Vector3 lastIn = ControlInPosition(count - 1);
  // The old last anchor's new out-handle mirrors its in-handle; the new anchor's in-handle sits at
  // the same offset from it as the old last anchor's.
  controlOutPoints.push_back(MakeNode(CurveControlPointType::TangentOut, last * 2 - lastIn));
  anchorPoints.push_back(MakeNode(CurveControlPointType::Anchor, position));
  controlInPoints.push_back(MakeNode(CurveControlPointType::TangentIn, position + (lastIn - last)));
  isUniform.push_back(false);
  anchorPositions.push_back(position);
  ++numCurves;
  UpdateNodeIndexes();
  UpdateLine();
  UpdateControlLine();
}

// Inserts an anchor in the middle of the curve that joins index - 1 and index. An index equal to
// the count appends instead; 0, negative and larger ones do nothing.
void EditTravelPath::AddPoint(int index) {
  const int count = AnchorCount();
  if (index == count) return AddPoint();
  if (index <= 0 || index > count || !line) return;
  // A curve owns segments + 1 points, so with 30 segments index 2 gives floor(1.5 * 31) = 46,
  // which is point 15 of the second curve's points 0 to 30.
  const int stride = segments + 1;
  const int at = static_cast<int>(std::floor((index - 0.5) * stride));
  const auto& points = line->points3;
  // The points on both sides are read below to aim the new handles along the curve, so both must
  // exist.
  if (at <= 0 || at + 1 >= static_cast<int>(points.size())) return;
  const Host::Vector3 p = points[static_cast<std::size_t>(at)];
  InsertAnchor(index, p, Toward(p, points[static_cast<std::size_t>(at - 1)], HandleLength),
               Toward(p, points[static_cast<std::size_t>(at + 1)], HandleLength));
  // The neighbours' handles toward the new anchor come halfway in, so the curve keeps its shape.
  const Host::Vector3 before = AnchorPosition(index - 1), after = AnchorPosition(index + 1);
  // These indexes count after the insertion: the anchor that was at index is now at index + 1.
  Place(controlOutPoints[static_cast<std::size_t>(index - 1)], before + (ControlOutPosition(index - 1) - before) * 0.5f);
  Place(controlInPoints[static_cast<std::size_t>(index + 1)], after + (ControlInPosition(index + 1) - after) * 0.5f);
  UpdateNodeIndexes();
  UpdateLine();
  UpdateControlLine();
}

// Finds the drawn point closest to the position and inserts an anchor there if it is nearer than
// addAnchorDistance. Unlike AddPoint(int), it leaves the neighbours' handles where they are.
void EditTravelPath::AddPointAt(Host::Vector3 position) {
  if (!line) return;
  const int stride = segments + 1;
  const auto& points = line->points3;
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  // Passing over each curve's first and last point also guarantees that the points before and
  // after the nearest one exist and belong to the same curve. With a single segment there are no
  // inner points, so nothing is added.
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    // Points that lie on an anchor are skipped.
    if (i % stride == 0 || i % stride == segments) continue;
    const float d = Distance(points[static_cast<std::size_t>(i)], position);
    if (d < best) best = d, nearest = i;
  }
  if (nearest < 0 || best >= addAnchorDistance) return;
  const Host::Vector3 p = points[static_cast<std::size_t>(nearest)];
  // The division gives the curve and the + 1 its end anchor's index: with 30 segments point 46 is
  // on curve 46 / 31 = 1, so the new anchor becomes number 2, between the old 1 and 2.
  InsertAnchor(nearest / stride + 1, p, Toward(p, points[static_cast<std::size_t>(nearest - 1)], HandleLength),
               Toward(p, points[static_cast<std::size_t>(nearest + 1)], HandleLength));
  UpdateNodeIndexes();
  UpdateLine();
  UpdateControlLine();
}

void EditTravelPath::RemovePoint(int index) {
  const int count = AnchorCount();
  // The last remaining curve cannot be removed, so two anchors are always left and the neighbour
  // entries used below exist.
  if (numCurves <= 1 || index < 0 || index >= count) return;
  const auto at = static_cast<std::ptrdiff_t>(index);
  // The first curve goes with both its handles. Anchor 1 becomes the first and so loses its
  // in-handle, while entry 0 stays as the empty placeholder.
  if (index == 0) {
    DestroyNode(anchorPoints[0]);
    DestroyNode(controlOutPoints[0]);
    DestroyNode(controlInPoints[1]);
    anchorPoints.erase(anchorPoints.begin());
    controlOutPoints.erase(controlOutPoints.begin());
    controlInPoints.erase(controlInPoints.begin() + 1);
    controlInPoints[0] = {};
  } else if (index == count - 1) {
    // The back of controlOutPoints belongs to the anchor before this one, which is now the last
    // and has no curve leaving it.
    DestroyNode(anchorPoints.back());
    DestroyNode(controlInPoints.back());
    DestroyNode(controlOutPoints.back());
    anchorPoints.pop_back();
    controlInPoints.pop_back();
    controlOutPoints.pop_back();
  } else {
    // An inner anchor takes its own two handles along; the curves on either side become one,
    // shaped by the handles the neighbours keep.
    DestroyNode(anchorPoints[static_cast<std::size_t>(index)]);
    DestroyNode(controlInPoints[static_cast<std::size_t>(index)]);
    DestroyNode(controlOutPoints[static_cast<std::size_t>(index)]);
    anchorPoints.erase(anchorPoints.begin() + at);
    controlInPoints.erase(controlInPoints.begin() + at);
    controlOutPoints.erase(controlOutPoints.begin() + at);
  }
  isUniform.erase(isUniform.begin() + (index == count - 1 ? count - 1 : index));
  anchorPositions.erase(anchorPositions.begin() + at);
  --numCurves;
  UpdateNodeIndexes();
  UpdateLine();
  UpdateControlLine();
}

void EditTravelPath::ToggleUniform(int index) {
  if (index < 0 || index >= AnchorCount()) return;
  isUniform[static_cast<std::size_t>(index)] = !isUniform[static_cast<std::size_t>(index)];
  // Made uniform, the out-handle goes to the mirror image of the in-handle.
  if (isUniform[static_cast<std::size_t>(index)] && index > 0 && index < AnchorCount() - 1)
    Place(controlOutPoints[static_cast<std::size_t>(index)], AnchorPosition(index) * 2 - ControlInPosition(index));
  // Moving the anchor to where it already is redraws both lines; if it lies outside the view, the
  // clamp pulls it in.
  UpdateAnchor(index, AnchorPosition(index));
}

// --- Dragged nodes

void EditTravelPath::UpdateAnchor(int index, Host::Vector3 position) {
  if (index < 0 || index >= AnchorCount()) return;
  const Host::Vector3 p = ClampToView(position);
  // DragObject moves the node before it raises onDrag, so the node cannot tell where the anchor
  // was; anchorPositions can, until it is overwritten below. A move from (5, 0, 0) to (6, 1, 0)
  // gives the offset (1, 1, 0), and an in-handle at (3, -2, 0) follows to (4, -1, 0).
  const Host::Vector3 offset = p - AnchorPosition(index);
  Place(anchorPoints[static_cast<std::size_t>(index)], p);
  if (index < AnchorCount() - 1) Place(controlOutPoints[static_cast<std::size_t>(index)], ControlOutPosition(index) + offset);
  if (index > 0) Place(controlInPoints[static_cast<std::size_t>(index)], ControlInPosition(index) + offset);
  anchorPositions[static_cast<std::size_t>(index)] = p;
  UpdateLine();
  UpdateControlLine();
}

// Moves one in-handle and, if asked, its opposite on a uniform anchor: around (5, 0, 0), an
// in-handle put at (4, 2, 0) sends the out-handle to (6, -2, 0). The last anchor has no
// out-handle, so nothing is mirrored there.
void EditTravelPath::UpdateControlIn(int index, Host::Vector3 position, bool mirror) {
  if (index <= 0 || index >= AnchorCount()) return;
  const Host::Vector3 p = ClampToView(position);
  Place(controlInPoints[static_cast<std::size_t>(index)], p);
  if (mirror && IsUniform(index) && index < AnchorCount() - 1)
    Place(controlOutPoints[static_cast<std::size_t>(index)], AnchorPosition(index) * 2 - p);
  UpdateLine();
  UpdateControlLine();
}

void EditTravelPath::UpdateControlOut(int index, Host::Vector3 position, bool mirror) {
  // The last anchor is refused because it has no entry in controlOutPoints; the first is accepted
  // but has no in-handle to mirror.
  if (index < 0 || index >= AnchorCount() - 1) return;
  const Host::Vector3 p = ClampToView(position);
  Place(controlOutPoints[static_cast<std::size_t>(index)], p);
  if (mirror && IsUniform(index) && index > 0)
    Place(controlInPoints[static_cast<std::size_t>(index)], AnchorPosition(index) * 2 - p);
  UpdateLine();
  UpdateControlLine();
}

// --- Drawing and numbering

void EditTravelPath::UpdateLine() {
  if (!line) return;
  // Anchors between two curves are stored twice: with 30 segments and two curves there are 62
  // points, and points 30 and 31 both lie on anchor 1. AddPoint(int) and AddPointAt rely on this
  // layout. The resize has to precede the loop, which writes at fixed offsets.
  const int stride = segments + 1;
  line->Resize(numCurves * stride);
  for (int i = 0; i < numCurves; ++i)
    line->MakeCurve(AnchorPosition(i), ControlOutPosition(i), ControlInPosition(i + 1), AnchorPosition(i + 1), segments, i * stride);
  line->Draw();
}

void EditTravelPath::UpdateControlLine() {
  if (!controlLine) return;
  // The line is discrete, so points are taken in pairs: each curve adds one stroke from its start
  // anchor to the out-handle and one from its end anchor to the in-handle.
  controlLine->points3.clear();
  for (int i = 0; i < numCurves; ++i) {
    controlLine->points3.push_back(AnchorPosition(i));
    controlLine->points3.push_back(ControlOutPosition(i));
    controlLine->points3.push_back(AnchorPosition(i + 1));
    controlLine->points3.push_back(ControlInPosition(i + 1));
  }
  controlLine->Draw();
}

void EditTravelPath::UpdateNodeIndexes() {
  // Inserting or removing shifts the entries behind it, so the nodes' own index fields are
  // rewritten from their place in the lists.
  for (std::size_t i = 0; i < anchorPoints.size(); ++i)
    if (anchorPoints[i]) anchorPoints[i]->index = static_cast<int>(i);
  for (std::size_t i = 1; i < controlInPoints.size(); ++i)
    if (controlInPoints[i]) controlInPoints[i]->index = static_cast<int>(i);
  for (std::size_t i = 0; i < controlOutPoints.size(); ++i)
    if (controlOutPoints[i]) controlOutPoints[i]->index = static_cast<int>(i);
}

// --- Helpers

Host::Handle<CurveControlPoint> EditTravelPath::MakeNode(CurveControlPointType type, Host::Vector3 position) {
  // Without a world or a template the result is an empty handle. Callers store it all the same, so
  // the lists keep their lengths and the path can still be computed.
  auto* world = Host::World::TryCurrent();
  const auto& source = type == CurveControlPointType::Anchor ? pointNodeTemplate : tangentNodeTemplate;
  if (!world || !source) return {};
  Host::GameObject* object = world->Instantiate(source.Get(), nullptr);
  object->name = type == CurveControlPointType::Anchor ? "Anchor Node"
                 : type == CurveControlPointType::TangentIn ? "Tangent In Node"
                                                            : "Tangent Out Node";
  // Puts the copy in the editor's own scene, whichever scene Instantiate chose for it.
  world->MoveGameObjectToScene(object, Host::Scene{gameObject()->sceneHandle()});
  object->transform().SetPosition(position);
  object->SetActive(true);
  auto* node = object->GetComponent<CurveControlPoint>();
  // Covers a template without the component, since the lines below need one to fill in.
  if (!node) node = object->AddComponent<CurveControlPoint>();
  node->type = type;
  node->pathEditor = Host::Handle<EditTravelPath>(this);
  if (type == CurveControlPointType::Anchor) node->anchorMenu = anchorMenu;
  // Dragging redraws the path; a template may have bound this already.
  if (auto* drag = object->GetComponent<DragObject>()) drag->onDrag.AddListener(Host::Action(node, &CurveControlPoint::UpdateLine));
  return Host::Handle<CurveControlPoint>(node);
}

void EditTravelPath::MakeControlLine() {
  Host::VectorLine::Destroy(controlLine);
  auto* made = Host::VectorLine::Create("Control Line", {}, 2, Host::LineType::Discrete);
  if (!made) return;
  made->color = ControlLineColor;
  made->camera = mainCam;
  if (auto* world = Host::World::TryCurrent()) world->MoveGameObjectToScene(made->gameObject(), Host::Scene{gameObject()->sceneHandle()});
  controlLine = Host::Handle<Host::VectorLine>(made);
}

// Takes over a curve made by the caller and drops the one before it, even when made is null.
void EditTravelPath::MakeCurve(Host::VectorLine* made) {
  Host::VectorLine::Destroy(line);
  if (!made) return;
  made->camera = mainCam;
  if (auto* world = Host::World::TryCurrent()) world->MoveGameObjectToScene(made->gameObject(), Host::Scene{gameObject()->sceneHandle()});
  line = Host::Handle<Host::VectorLine>(made);
}

// Viewport coordinates run from 0 to 1 across the screen, edges included. Without a camera there
// is nothing to test against, so any position passes.
bool EditTravelPath::IsInView(Host::Vector3 position) const {
  if (!mainCam) return true;
  const Host::Vector3 v = mainCam->ScreenToViewportPoint(mainCam->WorldToScreenPoint(position));
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

Host::Vector3 EditTravelPath::ClampToView(Host::Vector3 position) const {
  if (!mainCam) return position;
  Host::Vector3 v = mainCam->ScreenToViewportPoint(mainCam->WorldToScreenPoint(position));
  v.x = std::clamp(v.x, 0.f, 1.f);
  v.y = std::clamp(v.y, 0.f, 1.f);
  Host::Vector3 world = mainCam->ScreenToWorldPoint(mainCam->ViewportToScreenPoint(v));
  // The input's z is put back so that the trip through the camera cannot move a node off its
  // plane.
  world.z = position.z;
  return world;
}

void EditTravelPath::Place(const Host::Handle<CurveControlPoint>& node, Host::Vector3 position) {
  if (node) node->transform().SetPosition(position);
}

// Gives the point at the given length from one point in the direction of another: from (0, 0, 0)
// toward (3, 4, 0) with length 1 it is (0.6, 0.8, 0). Coinciding points have no direction and
// would divide by zero, so from is returned.
Host::Vector3 EditTravelPath::Toward(Host::Vector3 from, Host::Vector3 to, float length) {
  const float d = Distance(from, to);
  return d > 0 ? from + (to - from) * (length / d) : from;
}

void EditTravelPath::DestroyNode(Host::Handle<CurveControlPoint>& node) {
  // The handle is emptied below even if there is no world left to destroy the object in.
  if (auto* world = Host::World::TryCurrent(); world && node) world->Destroy(node->gameObject());
  node = {};
}

}  // namespace Velmora::UI
