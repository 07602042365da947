/*
 * Highlights sprites in two separate ways: by an outline component on the sprite, whose brightness
 * can pulse through the main camera's outline effect, and by a looping alpha fade of the sprite
 * itself. Outlines are switched on and off per sprite, while the pulse is shared by everything
 * that effect draws. Both tweens are stopped before a new one starts, so repeated calls do not
 * pile up.
 */
#include "effects/SpriteOutlineHighlight.h"

#include "host/core/Statics.h"
#include "host/loop/World.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"

namespace Velmora {

Host::Handle<Host::Outline> SpriteOutlineHighlight::outline;

namespace {
// Static state would otherwise outlive the scene objects it refers to, so a reset that empties the
// handle is registered.
Host::StaticReset resetOutline([] { SpriteOutlineHighlight::outline = {}; });
}

void SpriteOutlineHighlight::HighlightSprite(Host::Sprite& sprite) {
  auto* o = sprite.GetComponent<Host::Outline>();
  // A component is added only the first time; later highlights switch the existing one back on.
  if (!o) o = sprite.gameObject()->AddComponent<Host::Outline>();
  outline = Host::Handle<Host::Outline>(o);
  o->SetEnabled(true);
  o->color = 0;
}

void SpriteOutlineHighlight::HighlightSprites(const std::vector<Host::Sprite*>& sprites) {
  for (auto* s : sprites)
    if (s) HighlightSprite(*s);
}

void SpriteOutlineHighlight::UnhighlightSprite(Host::Sprite& sprite) {
  if (auto* o = sprite.GetComponent<Host::Outline>()) {
    outline = Host::Handle<Host::Outline>(o);
    // Disabled rather than removed, so it can be reused. A sprite that never had an outline is
    // left alone, and so is the shared handle.
    o->SetEnabled(false);
  }
}

void SpriteOutlineHighlight::UnhighlightSprites(const std::vector<Host::Sprite*>& sprites) {
  for (auto* s : sprites)
    if (s) UnhighlightSprite(*s);
}

Host::OutlineEffect* SpriteOutlineHighlight::MainCameraOutlineEffect() {
  auto* world = Host::World::TryCurrent();
  auto* camera = world ? world->FindWithTag("MainCamera") : nullptr;
  return camera ? camera->GetComponent<Host::OutlineEffect>() : nullptr;
}

void SpriteOutlineHighlight::StartIntensityPulse(Host::OutlineEffect& effect) {
  Host::OutlineEffect* e = &effect;
  Host::Tweens::To<float>([e] { return e->lineIntensity; }, [e](const float& v) { e->lineIntensity = v; }, 2.0f, 1.0f)
      .ChangeStartValue(0.5f)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(-1, Host::LoopType::Yoyo)
      .SetTarget(e)
      .SetLink(Host::Handle<Host::GameObject>(e->gameObject()));
}

void SpriteOutlineHighlight::ActivateHighlightEffect() {
  Host::OutlineEffect* effect = MainCameraOutlineEffect();
  if (!effect) return;
  Host::Tweens::Kill(effect);
  StartIntensityPulse(*effect);
}

void SpriteOutlineHighlight::DeactivateHighlightEffect() {
  if (Host::OutlineEffect* effect = MainCameraOutlineEffect()) Host::Tweens::Kill(effect);
}

void SpriteOutlineHighlight::FadeHighlightSprite(Host::Sprite& sprite, float startValue, float endValue, int numLoops) {
  // Stopping first means the colour below is read after an earlier fade has been rewound, not
  // halfway through it.
  StopFadeHighlight(sprite);
  const Host::Color c = sprite.color;
  Host::Tweens::ColorTo(sprite, c.WithAlpha(endValue), 0.75f)
      .ChangeStartValue(c.WithAlpha(startValue))
      .SetEase(Host::Ease::InQuad)
      .SetLoops(numLoops, Host::LoopType::Yoyo);
}

void SpriteOutlineHighlight::StopFadeHighlight(Host::Sprite& sprite) {
  // Rewind has to come before Kill, as a killed tween can no longer be rewound.
  Host::Tweens::Rewind(&sprite);
  Host::Tweens::Kill(&sprite);
}

}  // namespace Velmora
