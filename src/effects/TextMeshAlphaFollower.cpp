// A world label fading with its sprite.
#include "effects/TextMeshAlphaFollower.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"

namespace Velmora {

void TextMeshAlphaFollower::Describe(Host::ComponentSchema<TextMeshAlphaFollower>& s) {
  s.Field("sprite", &TextMeshAlphaFollower::sprite);
}

void TextMeshAlphaFollower::Awake() {
  Host::TextMesh* label = gameObject()->GetComponent<Host::TextMesh>();
  label_ = Host::Handle<Host::TextMesh>(label);
  // Must be read before the first Follow, which overwrites the label's alpha. With an own alpha of
  // 0.8 and a sprite at 0.5 the label gets 0.4 on every frame; multiplying the label's current
  // alpha instead would shrink it further each time.
  if (label) ownAlpha_ = label->color.a;
  Follow();
}

void TextMeshAlphaFollower::LateUpdate() { Follow(); }

void TextMeshAlphaFollower::Follow() {
  Host::TextMesh* label = label_.Get();
  const Host::Sprite* followed = sprite.Get();
  if (label && followed) label->color.a = ownAlpha_ * followed->color.a;
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::TextMeshAlphaFollower)
