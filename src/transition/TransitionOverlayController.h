// The full-screen quad in front of the transition camera that fades the screen to a colour and back.
// Its colour is the vertex colour of all the quad's vertices; the quad is built when it starts.
#pragma once

#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/routines/Routine.h"

namespace Host {
class Mesh;
}

namespace Velmora::Transition {

class TransitionOverlayController : public Host::Component {
 public:
  static constexpr const char* MaterialPath = "Material/Plane_No_zTest";
  static constexpr const char* LayerName = "Transition";
  // Over every interface but the debug options: a fade covers the HUD and the dialogs too.
  static constexpr const char* SortingLayerName = "Loading";

  // Builds the quad the size of the transition camera's view, clear, half the far plane away.
  void Start() override;

  // Alpha 0 to 1 with a quadratic ease-out over fadeTime seconds of unscaled time; the first frame
  // only prepares. The colour's own alpha is ignored. The renderer stays on.
  Host::Routine FadeOut(float fadeTime, Host::Color color);
  // Alpha 1 to 0 with a quadratic ease-in, then the renderer goes off.
  Host::Routine FadeIn(float fadeTime, Host::Color color);
  void BlackoutScreen() { SetOverlayColor(Host::Color(0, 0, 0, 1)); }
  void SetOverlayColor(Host::Color color);
  static void SetOverlayColor(Host::Mesh& mesh, Host::Color color);
  void EnableRenderer(bool enable);
  // No shadows cast or received, no light or reflection probes: the host draws none of these.
  void ConfigureRenderer() {}
  // Empty before the quad is built.
  Host::Mesh* OverlayMesh() const;

  // The last colour written (also before the quad exists, so a fade started early is kept).
  Host::Color OverlayColor() const { return overlayColor_; }
  bool IsRendererEnabled() const { return rendererEnabled_; }

 private:
  Host::Color overlayColor_{0, 0, 0, 0};
  bool rendererEnabled_ = false;
};

}  // namespace Velmora::Transition
