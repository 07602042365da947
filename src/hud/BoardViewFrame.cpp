// Hands the HUD's insets to the main camera so the board is framed in the space the HUD leaves free.
#include "hud/BoardViewFrame.h"

#include "host/camera/Camera.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::UI::BoardViewFrame)

namespace Velmora::UI {

void BoardViewFrame::Describe(Host::ComponentSchema<BoardViewFrame>& s) {
  s.Field("referenceResolution", &BoardViewFrame::referenceResolution);
  s.Field("left", &BoardViewFrame::left);
  s.Field("top", &BoardViewFrame::top);
}

void BoardViewFrame::Apply() {
  if (Host::Camera* camera = Host::Camera::main()) camera->framing = {referenceResolution, left, top};
}

void BoardViewFrame::OnDisable() {
  if (Host::Camera* camera = Host::Camera::main()) camera->framing = {};
}

}  // namespace Velmora::UI
