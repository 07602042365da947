/*
 * Links a draggable node to the path editor and detects double clicks on it. UpdateLine sends the
 * node's world position to the editor call matching its type, while Update runs a small per-frame
 * timer over presses that begin on the node.
 */
#include "ui/travelpath/CurveControlPoint.h"

#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"
#include "ui/travelpath/AnchorSettingsMenu.h"
#include "ui/travelpath/EditTravelPath.h"
#include "ui/travelpath/EditorPointer.h"

HOST_REGISTER_COMPONENT(Velmora::UI::CurveControlPoint)

namespace Velmora::UI {

void CurveControlPoint::Describe(Host::ComponentSchema<CurveControlPoint>& s) {
  s.Field("type", &CurveControlPoint::type);
  s.Field("pathEditor", &CurveControlPoint::pathEditor);
  s.Field("anchorMenu", &CurveControlPoint::anchorMenu);
  s.Field("index", &CurveControlPoint::index);
  s.Method("UpdateLine", &CurveControlPoint::UpdateLine);
}

void CurveControlPoint::UpdateLine() {
  if (!pathEditor) return;
  const Host::Vector3 position = transform().position();
  switch (type) {
    case CurveControlPointType::Anchor:
      pathEditor->UpdateAnchor(index, position);
      break;
    case CurveControlPointType::TangentIn:
      pathEditor->UpdateControlIn(index, position, true);
      break;
    case CurveControlPointType::TangentOut:
      pathEditor->UpdateControlOut(index, position, true);
      break;
  }
}

void CurveControlPoint::Update() {
  // The timer runs before the press is examined, so a press arriving in the frame where the window
  // expires counts as a new first click. With 0.06 s frames, 0.02 s is left after three frames and
  // the fourth ends the window.
  if (wasClicked) {
    timeToSecondClick -= Host::Time::deltaTime();
    if (timeToSecondClick <= 0) wasClicked = false;
  }
  const auto touch = EditorPointer::Primary();
  if (!touch || touch->phase != Host::TouchPhase::Began) return;
  if (!EditorPointer::IsOver(*this, EditorPointer::WorldPosition(*touch))) return;
  if (!wasClicked) {
    wasClicked = true;
    timeToSecondClick = DoubleClickWindowInSeconds;
    return;
  }
  // Clearing the flag makes a third quick press start a new pair.
  wasClicked = false;
  // An open menu is left alone, so it keeps the index of the anchor it was opened for.
  if (type == CurveControlPointType::Anchor && anchorMenu && !anchorMenu->isOpen) anchorMenu->OpenMenu(index);
}

}  // namespace Velmora::UI
