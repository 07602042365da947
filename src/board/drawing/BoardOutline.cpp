/*
 * Finds or adds the outline that marks a board object and drives the pulsing line intensity of the
 * camera's outline effect. Enable builds on Find, so an object with an outline on itself or a
 * child has it reused. Both pulse functions work on one tween identified by the effect it targets,
 * which is how a running pulse can be ended or detected.
 */
#include "board/drawing/BoardOutline.h"

#include "board/drawing/IsoTileHighlights.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"

namespace Velmora::Logic::Iso {

Host::Outline* BoardOutline::Find(Host::GameObject& object) {
  if (auto* outline = object.GetComponent<Host::Outline>()) return outline;
  auto found = object.GetComponentsInChildren<Host::Outline>(true);
  return found.empty() ? nullptr : found.front();
}

Host::Outline* BoardOutline::Enable(Host::GameObject& object, int colorIndex) {
  Host::Outline* outline = Find(object);
  if (!outline) {
    auto sprites = object.GetComponentsInChildren<Host::Sprite>(true);
    Host::GameObject* host = sprites.empty() ? &object : sprites.front()->gameObject();
    outline = host->AddComponent<Host::Outline>();
  }
  // An outline that was found may have been switched off by an earlier unhighlight, so it is
  // enabled here and not only when it is added.
  outline->SetEnabled(true);
  outline->color = colorIndex;
  return outline;
}

void BoardOutline::RestartPulse(Host::Camera* camera) {
  auto* effect = camera ? camera->GetComponent<Host::OutlineEffect>() : nullptr;
  if (!effect) return;
  // The tween below names the effect as its target, so this ends the previous pulse. Without it,
  // two endless tweens would write the same intensity.
  Host::Tweens::Kill(effect);
  // Set at once too, so the first frame drawn before the tween's first step already starts low.
  effect->lineIntensity = IsoTileHighlights::LineIntensityStartValue;
  Host::Tweens::To<float>([effect] { return effect->lineIntensity; }, [effect](const float& v) { effect->lineIntensity = v; },
                          IsoTileHighlights::LineIntensityEndValue, IsoTileHighlights::HighlightJumpDuration)
      .ChangeStartValue(IsoTileHighlights::LineIntensityStartValue)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(-1, Host::LoopType::Yoyo)
      .SetTarget(effect)
      // An endless tween must not outlive the effect it writes to.
      .SetLink(Host::Handle<Host::OutlineEffect>(effect));
}

void BoardOutline::StartPulseUnlessRunning(Host::Camera* camera) {
  auto* effect = camera ? camera->GetComponent<Host::OutlineEffect>() : nullptr;
  if (effect && !Host::Tweens::IsTweening(effect)) RestartPulse(camera);
}

}  // namespace Velmora::Logic::Iso
