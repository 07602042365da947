// The waves of the first puzzle's win, fired by the dialogue as "play-single-wave-effect" and
// "play-double-wave-effect".
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "sequencer/CustomActionParam.h"

namespace Host {
// A declaration is enough here because Describe takes the schema by reference only.
template <class T>
class ComponentSchema;
}

namespace Velmora {

class WaveEffect;

// The handles point at waves that live elsewhere in the scene; this component starts them but does
// not create or destroy them.
class Puzzle1_1WinEffect : public Host::Component {
 public:
  Host::Handle<WaveEffect> singleDirectionWave;
  Host::Handle<WaveEffect> doubleDirectionWaveRound1;
  Host::Handle<WaveEffect> doubleDirectionWaveRound2;
  // Seconds from the start of round one to the start of round two, whether or not the first wave
  // has ended.
  float doubleDirectionWaveRound1Duration = 1;

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<Puzzle1_1WinEffect>& s);

 private:
  using Params = std::vector<Custom::DialogueSystem::CustomActionParam*>;
  void PlaySingleWave(const Params&);
  void PlayDoubleWave(const Params&);
  Host::Routine DoubleWave();
};

}  // namespace Velmora
