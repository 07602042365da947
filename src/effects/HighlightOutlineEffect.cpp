/*
 * Highlight works in two steps: it restarts the scene-wide intensity pulse, then finds or makes
 * the object's own outline and colours it. Unhighlight only disables that outline, so a later
 * Highlight can find it and switch it back on.
 */
#include "effects/HighlightOutlineEffect.h"

#include "effects/SpriteOutlineHighlight.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/render/Renderer.h"
#include "host/tween/Tweens.h"

namespace Velmora {

void HighlightOutlineEffect::Highlight(Host::GameObject& go, int outlineColor) {
  Host::World& world = go.world();
  Host::OutlineEffect* effect = world.FindObjectOfType<Host::OutlineEffect>();
  if (!effect) {
    if (Host::GameObject* camera = world.FindWithTag("MainCamera"))
      effect = camera->AddComponent<Host::OutlineEffect>();
    else
      Host::Log::Warning("No main camera to draw outlines with; the outline will not pulse.");
  }
  if (effect) {
    // The old pulse goes first, so that repeated highlights don't pile up tweens on one effect.
    Host::Tweens::Kill(effect);
    SpriteOutlineHighlight::StartIntensityPulse(*effect);
  }
  Host::Outline* outline = go.GetComponentInChildren<Host::Outline>(true);
  if (!outline) {
    Host::Renderer* renderer = go.GetComponentInChildren<Host::Renderer>(true);
    if (!renderer) return;
    outline = renderer->GetComponent<Host::Outline>();
    // The outline goes on the renderer's own object, which may be a child of the one passed in.
    if (!outline) outline = renderer->gameObject()->AddComponent<Host::Outline>();
  }
  outline->SetEnabled(true);
  outline->color = outlineColor;
}

void HighlightOutlineEffect::Unhighlight(Host::GameObject& go) {
  if (!go.activeInHierarchy()) return;
  if (auto* outline = go.GetComponentInChildren<Host::Outline>(true)) outline->SetEnabled(false);
}

}  // namespace Velmora
