// A wave over rounds of units: each round's first unit starts the next round part-way through its rise.
#pragma once

#include <cstddef>
#include <vector>

#include "effects/WaveEffectRound.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class WaveEffect : public Host::Component {
 public:
  std::vector<WaveEffectRound> rounds;
  std::size_t roundIndex = 0;

  void StartEffect();

  static void Describe(Host::ComponentSchema<WaveEffect>& s);

 private:
  void StartNextRound();
};

}  // namespace Velmora
