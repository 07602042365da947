// The Zoom button's press.
#include "hud/PuzzleZoomButton.h"

#include "board/play/PuzzleCameraController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;
using Logic::Iso::PuzzleCameraController;

void PuzzleZoomButton::Describe(Host::ComponentSchema<PuzzleZoomButton>& s) {
  s.Method("ZoomInOut", &PuzzleZoomButton::ZoomInOut);
}

void PuzzleZoomButton::ZoomInOut() {
  // Requested afresh at each press, so the button holds no pointer to a camera that may since have
  // been destroyed. The null test below covers both an unregistered request and one answered with
  // null.
  PuzzleCameraController* camera =
      Bus::IsRequestRegistered<PuzzleCameraController>() ? Bus::Request<PuzzleCameraController>() : nullptr;
  if (!camera) {
    Host::Log::Info("Zoom: there is no puzzle camera in this scene.");
    return;
  }
  camera->ZoomInOut();
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzleZoomButton)
