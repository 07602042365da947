// The full-screen quad in front of the transition camera that fades the screen to a colour and back.
//
// The quad's colour is the vertex colour of all its vertices. Until the host draws meshes, the
// colour and the renderer switch are kept here; that is all the fades and tests need.
#pragma once

#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/routines/Routine.h"

namespace Velmora::Transition {

class TransitionOverlayController : public Host::Component {
 public:
  void Start() override;

  // Alpha 0 to 1 with a quadratic ease-out over fadeTime seconds of unscaled time; the first frame
  // only prepares. The colour's own alpha is ignored. The renderer stays on.
  Host::Routine FadeOut(float fadeTime, Host::Color color);
  // Alpha 1 to 0 with a quadratic ease-in, then the renderer goes off.
  Host::Routine FadeIn(float fadeTime, Host::Color color);
  void BlackoutScreen() { SetOverlayColor(Host::Color(0, 0, 0, 1)); }
  void SetOverlayColor(Host::Color color) { overlayColor_ = color; }
  void EnableRenderer(bool enable) { rendererEnabled_ = enable; }
  void ConfigureRenderer() {}

  Host::Color OverlayColor() const { return overlayColor_; }
  bool IsRendererEnabled() const { return rendererEnabled_; }

 private:
  Host::Color overlayColor_{0, 0, 0, 0};
  bool rendererEnabled_ = false;
};

}  // namespace Velmora::Transition
