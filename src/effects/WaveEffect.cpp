#include "effects/WaveEffect.h"

#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

void WaveEffect::StartEffect() {
  roundIndex = 0;
  StartNextRound();
}

void WaveEffect::StartNextRound() {
  if (roundIndex >= rounds.size()) return;
  // Advanced first, so a round that triggers the next one at once cannot start itself again.
  const std::size_t index = roundIndex++;
  const auto units = rounds[index].units;
  for (std::size_t i = 0; i < units.size(); ++i) {
    WaveEffectUnit* unit = units[i].Get();
    if (!unit) continue;
    unit->StartEffect(i == 0 ? Host::Action(this, &WaveEffect::StartNextRound) : Host::Action());
  }
}

void WaveEffect::Describe(Host::ComponentSchema<WaveEffect>& s) { s.Field("rounds", &WaveEffect::rounds); }

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::WaveEffect)
