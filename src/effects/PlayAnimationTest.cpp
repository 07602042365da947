/*
 * Start launches a coroutine that waits and then plays the named clip.
 */
#include "effects/PlayAnimationTest.h"

#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/SpriteAnimator.h"

namespace Velmora {

void PlayAnimationTest::Start() { StartCoroutine(PlayLater()); }

Host::Routine PlayAnimationTest::PlayLater() {
  co_yield Host::Wait::Seconds(27);
  // The handle is resolved only after the wait, so an animator that was never set is skipped.
  if (auto* a = animator.Get()) a->Play(spriteAnimationName);
}

void PlayAnimationTest::Describe(Host::ComponentSchema<PlayAnimationTest>& s) {
  s.Field("animator", &PlayAnimationTest::animator);
  s.Field("spriteAnimationName", &PlayAnimationTest::spriteAnimationName);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::PlayAnimationTest)
