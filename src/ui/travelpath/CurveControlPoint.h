// A node of the path editor: an anchor or one of its two handles. Dragging it (DragObject's onDrag,
// bound to UpdateLine) hands its position to the editor; a double click on an anchor node opens the
// node menu for it.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class AnchorSettingsMenu;
class EditTravelPath;

enum class CurveControlPointType { Anchor, TangentIn, TangentOut };
inline constexpr Host::EnumNames<CurveControlPointType, 3> CurveControlPointTypeNames{{{
    {CurveControlPointType::Anchor, "Anchor"}, {CurveControlPointType::TangentIn, "TangentIn"},
    {CurveControlPointType::TangentOut, "TangentOut"}}}};
constexpr const auto& EnumNamesOf(CurveControlPointType) { return CurveControlPointTypeNames; }
inline bool EnumFromText(std::string_view text, CurveControlPointType& out) { return CurveControlPointTypeNames.FromText(text, out); }

class CurveControlPoint : public Host::Component {
 public:
  static constexpr float DoubleClickWindowInSeconds = 0.2f;

  static void Describe(Host::ComponentSchema<CurveControlPoint>& s);

  // Passes the node's position to the editor (mirroring on for handles).
  void UpdateLine();

  void Update() override;

  CurveControlPointType type = CurveControlPointType::Anchor;
  Host::Handle<EditTravelPath> pathEditor;
  Host::Handle<AnchorSettingsMenu> anchorMenu;  // anchor nodes only
  int index = 0;
  bool wasClicked = false;
  float timeToSecondClick = 0;
};

}  // namespace Velmora::UI
