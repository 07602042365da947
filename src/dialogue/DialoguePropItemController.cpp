/*
 * Fades a prop by walking its object tree anew on each call and starting one alpha tween per
 * graphic found, so graphics added or switched on since the last fade are included.
 */
#include "dialogue/DialoguePropItemController.h"

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/Graphic.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::DialoguePropItemController)

namespace Velmora::Dialogue {

namespace {

// The starting node is not tested for being active, but an inactive child is skipped together with
// everything below it.
void Collect(const Host::Transform& node, std::vector<Host::Graphic*>& out) {
  for (const auto& c : node.gameObject()->components())
    if (auto* g = dynamic_cast<Host::Graphic*>(c.get())) out.push_back(g);
  for (const Host::Transform* child : node.children())
    if (child->gameObject()->activeSelf()) Collect(*child, out);
}

// Writes the starting alpha at once, so a fade begins from that value whatever alpha the graphic
// had. The link ties the tween to the graphic's object, because both lambdas hold a raw pointer to
// it.
Host::Tweener Fade(Host::Graphic* g, float from, float to) {
  g->color.a = from;
  return Host::Tweens::To<float>([g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, to,
                                 DialoguePropItemController::FadeDurationInSec)
      .SetTarget(g)
      .SetLink(Host::Handle<Host::GameObject>(g->gameObject()));
}

}  // namespace

void DialoguePropItemController::Describe(Host::ComponentSchema<DialoguePropItemController>&) {}

std::vector<Host::Graphic*> DialoguePropItemController::Sprites() const {
  std::vector<Host::Graphic*> out;
  Collect(transform(), out);
  return out;
}

void DialoguePropItemController::FadeIn() {
  for (Host::Graphic* g : Sprites()) Fade(g, 0, 1);
}

void DialoguePropItemController::FadeOut(Host::Action onComplete) {
  const auto sprites = Sprites();
  if (sprites.empty()) {
    Host::Log::Warning("FadeOut called without there being any sprites to fade out.");
    if (onComplete) onComplete();
    return;
  }
  // The tweens start together and share one duration, so only the last carries the callback, which
  // therefore runs once.
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Host::Tweener tween = Fade(sprites[i], 1, 0);
    if (i + 1 == sprites.size()) tween.OnComplete(std::move(onComplete));
  }
}

}  // namespace Velmora::Dialogue
