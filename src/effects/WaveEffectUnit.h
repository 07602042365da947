// One element of a wave: rises by `displacement`, then falls back; part-way through its rise (or at
// its top) it starts the next round of the wave, once.
#pragma once

#include <vector>

#include "host/core/Delegate.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/tween/Ease.h"
#include "host/tween/Tweener.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class WaveEffectUnit : public Host::Component {
 public:
  Host::Vector3 displacement{0, 0.25f, 0};
  float risingDuration = 0.25f;
  Host::Ease risingEaseType = Host::Ease::OutQuad;
  float fallingDuration = 0.25f;
  Host::Ease fallingEaseType = Host::Ease::InQuad;
  // Fraction of the rise after which the next round starts; exactly 1 means at the top, above 1 never.
  float nextElementStartPercentage = 0.5f;

  Host::Vector3 startPos;
  Host::Vector3 endPos;
  Host::Tweener tweener;
  Host::Action startNextElements;

  // Rises from where the unit is now (a unit restarted mid-way falls back to that point).
  void StartEffect(Host::Action startNext);

  static void Describe(Host::ComponentSchema<WaveEffectUnit>& s);

 private:
  void OnRiseUpdate(float fraction);
  void OnRiseComplete();
  void FireStartNext();
};

}  // namespace Velmora
