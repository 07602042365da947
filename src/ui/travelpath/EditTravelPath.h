// The travel path editor, a developer scene for shaping paths with the mouse: anchors and their
// Bezier handles are draggable nodes, the curve and the handle lines are vector lines, a double
// click on the curve inserts an anchor, and the node menu (AnchorSettingsMenu) toggles an anchor
// between uniform and disjoint handles, deletes it or adds anchors before or after it. LoadLine
// takes an existing SplinePath; ToSplinePath gives the edited one back (to save it as a resource).
//
// Lists, as positions on the path: anchorPoints has one node per anchor, controlInPoints one per
// anchor with entry 0 empty (the first anchor has no in-handle), controlOutPoints one per anchor but
// the last. Everything is in world units on the z = 0 plane and kept inside the main camera's view.
#pragma once

#include <string>
#include <vector>

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/render/VectorLine.h"
#include "ui/travelpath/SplinePath.h"

namespace Host {
template <class T>
class ComponentSchema;
class Camera;
class GameObject;
}  // namespace Host

namespace Velmora::UI {

class AnchorSettingsMenu;
class CurveControlPoint;
enum class CurveControlPointType;

class EditTravelPath : public Host::Component {
 public:
  static constexpr float DoubleClickWindowInSeconds = 0.2f;
  static constexpr float HandleLength = 1.0f;  // world units from a new anchor to its handles

  static void Describe(Host::ComponentSchema<EditTravelPath>& s);

  int AnchorCount() const { return static_cast<int>(anchorPoints.size()); }
  bool IsUniform(int index) const;
  Host::Vector3 AnchorPosition(int index) const;
  // The handle's control point; the anchor's own position where it has none.
  Host::Vector3 ControlInPosition(int index) const;
  Host::Vector3 ControlOutPosition(int index) const;
  SplinePath ToSplinePath(std::string name) const;

  void NewLine();
  void CreateLine();
  void LoadLine(const SplinePath& data);
  void DestroyLine();
  void ChangeResolution(int newSegments);
  void AddPoint();
  void AddPoint(int index);
  void AddPointAt(Host::Vector3 position);
  void RemovePoint(int index);
  void ToggleUniform(int index);
  void UpdateAnchor(int index, Host::Vector3 position);
  void UpdateControlIn(int index, Host::Vector3 position, bool mirror);
  void UpdateControlOut(int index, Host::Vector3 position, bool mirror);
  void UpdateLine();
  void UpdateControlLine();
  void UpdateNodeIndexes();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Authored.
  std::string lineTexture;
  int segments = 60;
  // Inactive scene objects: a CurveControlPoint, a DragObject and a 2D collider each.
  Host::Handle<Host::GameObject> pointNodeTemplate;
  Host::Handle<Host::GameObject> tangentNodeTemplate;
  Host::Handle<AnchorSettingsMenu> anchorMenu;
  float addAnchorDistance = 0.5f;

  // The path being edited.
  std::vector<Host::Handle<CurveControlPoint>> anchorPoints;
  std::vector<Host::Handle<CurveControlPoint>> controlInPoints;
  std::vector<Host::Handle<CurveControlPoint>> controlOutPoints;
  std::vector<bool> isUniform;
  Host::Handle<Host::VectorLine> line;
  std::vector<Host::Vector3> anchorPositions;
  int numCurves = 0;
  Host::Handle<Host::VectorLine> controlLine;
  bool wasClicked = false;
  float timeToSecondClick = 0;
  Host::Handle<Host::Camera> mainCam;

 private:
  Host::Handle<CurveControlPoint> MakeNode(CurveControlPointType type, Host::Vector3 position);
  void MakeControlLine();
  void MakeCurve(Host::VectorLine* made);
  Host::Vector3 ClampToView(Host::Vector3 position) const;
  bool IsInView(Host::Vector3 position) const;
  static void Place(const Host::Handle<CurveControlPoint>& node, Host::Vector3 position);
  static Host::Vector3 Toward(Host::Vector3 from, Host::Vector3 to, float length);
  void InsertAnchor(int index, Host::Vector3 position, Host::Vector3 in, Host::Vector3 out);
  static void DestroyNode(Host::Handle<CurveControlPoint>& node);
};

}  // namespace Velmora::UI
