// A fixed scent source of puzzle 3-1.
#include "puzzle/levels/StationaryScentSource.h"

#include "framework/DirectionFromText.h"
#include "framework/InstancesTracker.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Puzzle {

void StationaryScentSource::Describe(Host::ComponentSchema<StationaryScentSource>& s) {
  s.Field("type", &StationaryScentSource::type)
      .Field("locationType", &StationaryScentSource::locationType)
      .Field("position", &StationaryScentSource::position)
      .Field("direction", &StationaryScentSource::direction)
      .Field("sprite", &StationaryScentSource::sprite);
}

void StationaryScentSource::ResetSprites() {
  if (Host::Sprite* s = sprite.Get()) s->color.a = 1;
}

void StationaryScentSource::Awake() {
  InstancesTracker<IScentSource>::Register(this);
  registered_ = true;
}

void StationaryScentSource::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  InstancesTracker<IScentSource>::Deregister(this);
}

// Destroyed while still enabled: OnDisable came first, so this only covers an object that never woke.
void StationaryScentSource::OnDestroy() { OnDisable(); }

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::StationaryScentSource)
