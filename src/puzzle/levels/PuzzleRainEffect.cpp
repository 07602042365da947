// The chapter-4 storm's rain.
#include "puzzle/levels/PuzzleRainEffect.h"

#include "framework/GrandCentralDispatch.h"
#include "persistence/AudioSettingsKeys.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/PlayerSettings.h"
#include "persistence/TolvennsPuzzleGameSave.h"

// Delays the base rain's start by one frame and keeps its sound volumes in step with the player's
// settings. Start launches a coroutine that waits, starts the base effect, applies the active
// save's settings and then sets initialized, which lets Update through. Later changes arrive by
// broadcast at the same handler.
HOST_REGISTER_COMPONENT(Velmora::Puzzle::PuzzleRainEffect)

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

namespace {
PlayerSettings* ActiveSlotPlayerSettings() {
  TolvennsPuzzleGameSave* record = ActiveGameSave();
  return record ? record->playerSettings.get() : nullptr;
}
}  // namespace

void PuzzleRainEffect::Awake() {
  if (listening_) return;
  listening_ = true;
  Bus::RegisterBroadcastListener<UI::IAudioSettingsChanged, PlayerSettings*>({this, &PuzzleRainEffect::OnAudioSettingsChanged});
}

void PuzzleRainEffect::OnDestroy() {
  if (listening_) {
    listening_ = false;
    Bus::DeregisterBroadcastListener<UI::IAudioSettingsChanged, PlayerSettings*>({this, &PuzzleRainEffect::OnAudioSettingsChanged});
  }
  RainEffect2D::OnDestroy();
}

void PuzzleRainEffect::OnAudioSettingsChanged(PlayerSettings* settings) {
  if (!settings) return;
  // With master 0.5 and ambient 0.4 the loops play at 0.2.
  const float volume = settings->mute ? 0.0f : settings->masterVolume * settings->ambientVolume;
  for (Host::RainSound sound : {Host::RainSound::LightRain, Host::RainSound::MediumRain, Host::RainSound::HeavyRain, Host::RainSound::Wind})
    SetMasterVolume(sound, volume);
}

void PuzzleRainEffect::Start() { StartCoroutine(StartOneFrameLate()); }

Host::Routine PuzzleRainEffect::StartOneFrameLate() {
  co_yield nullptr;
  RainEffect2D::Start();
  // Without an active save this passes null, and the handler returns leaving the volumes as they
  // are.
  OnAudioSettingsChanged(ActiveSlotPlayerSettings());
  // Set last, so the base Update never runs before the base Start.
  initialized = true;
}

void PuzzleRainEffect::Update() {
  if (initialized) RainEffect2D::Update();
}

}  // namespace Velmora::Puzzle
