/*
 * Links two named dialogue actions to the wave effects placed in the scene. Awake publishes the
 * actions under fixed names and OnDestroy withdraws the same names, so the dialogue holds them
 * only while the component lives. One action starts a single wave directly, while the other starts
 * a routine that plays two waves with a pause between them. The waves come in through handles set
 * from outside, and an empty handle is skipped.
 */
#include "effects/Puzzle1_1WinEffect.h"

#include "effects/WaveEffect.h"
#include "host/scenes/ComponentRegistry.h"
#include "sequencer/CustomActionPublishing.h"

namespace Velmora {

using Custom::DialogueSystem::CustomActionCallback;
using Custom::DialogueSystem::CustomActionParam;

// The name strings here must match those in OnDestroy exactly, since withdrawal goes by name
// alone.
void Puzzle1_1WinEffect::Awake() {
  Custom::DialogueSystem::PublishCustomAction(this, "play-single-wave-effect", &Puzzle1_1WinEffect::PlaySingleWave);
  Custom::DialogueSystem::PublishCustomAction(this, "play-double-wave-effect", &Puzzle1_1WinEffect::PlayDoubleWave);
}

void Puzzle1_1WinEffect::OnDestroy() {
  Custom::DialogueSystem::WithdrawCustomAction("play-single-wave-effect");
  Custom::DialogueSystem::WithdrawCustomAction("play-double-wave-effect");
}

void Puzzle1_1WinEffect::PlaySingleWave(const Params&) {
  if (auto* wave = singleDirectionWave.Get()) wave->StartEffect();
}

// Returns to the dialogue at once; the routine plays the second round later.
void Puzzle1_1WinEffect::PlayDoubleWave(const Params&) { StartCoroutine(DoubleWave()); }

Host::Routine Puzzle1_1WinEffect::DoubleWave() {
  // A missing first wave does not shorten the sequence: the pause below still runs.
  if (auto* wave = doubleDirectionWaveRound1.Get()) wave->StartEffect();
  co_yield Host::Wait::Seconds(doubleDirectionWaveRound1Duration);
  // Resolved after the pause, so the handle's state at that moment decides whether a wave starts.
  if (auto* wave = doubleDirectionWaveRound2.Get()) wave->StartEffect();
}

void Puzzle1_1WinEffect::Describe(Host::ComponentSchema<Puzzle1_1WinEffect>& s) {
  s.Field("singleDirectionWave", &Puzzle1_1WinEffect::singleDirectionWave);
  s.Field("doubleDirectionWaveRound1", &Puzzle1_1WinEffect::doubleDirectionWaveRound1);
  s.Field("doubleDirectionWaveRound2", &Puzzle1_1WinEffect::doubleDirectionWaveRound2);
  s.Field("doubleDirectionWaveRound1Duration", &Puzzle1_1WinEffect::doubleDirectionWaveRound1Duration);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::Puzzle1_1WinEffect)
