// The chapter-4 storm: preset blends and lightning.
#include "puzzle/levels/PuzzleRainSettings.h"

#include <algorithm>

#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/loop/Time.h"
#include "host/math/Color.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"

// Runs the storm as coroutines that share currentRainSetting and the preset table. RainSetting
// stores the new index and starts a blend that moves sun gradient, dark overlay and rain intensity
// frame by frame. Separately, Start records the sprites' sizes and launches the lightning loop,
// which waits, picks a sprite and hands it to a strike sequence for flash and thunder. Strikes
// read the current preset, so a change of index affects them at once, even while the blend is
// still running.
HOST_REGISTER_COMPONENT(Velmora::Puzzle::PuzzleRainSettings)

namespace Velmora::Puzzle {

void PuzzleRainSettings::Describe(Host::ComponentSchema<PuzzleRainSettings>& s) {
  s.Field("sunGradient", &PuzzleRainSettings::sunGradient);
  s.Field("blackRect", &PuzzleRainSettings::blackRect);
  s.Field("lightningStrikes", &PuzzleRainSettings::lightningStrikes);
  s.Field("lightningIsActive", &PuzzleRainSettings::lightningIsActive);
  s.Field("currentRainSetting", &PuzzleRainSettings::currentRainSetting);
  s.Field("rainControls", &PuzzleRainSettings::rainControls);
  s.Field("rain", &PuzzleRainSettings::rain);
}

int PuzzleRainSettings::ClampedPreset(int index) const {
  const int last = static_cast<int>(rainControls.size()) - 1;
  // With three presets, 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for
  // an empty table, since std::clamp needs bounds in order.
  return std::clamp(index, 0, std::max(0, last));
}

const PuzzleRainSettingControls* PuzzleRainSettings::CurrentControls() const {
  if (rainControls.empty()) return nullptr;
  return &rainControls[static_cast<std::size_t>(ClampedPreset(currentRainSetting))];
}

void PuzzleRainSettings::RainSetting(int index, float transitionTime) {
  if (rainControls.empty()) {
    Host::Log::ErrorFormat("{0}: rain preset {1} asked for, but there are no presets.", gameObject()->name, index);
    return;
  }
  const int clamped = ClampedPreset(index);
  if (clamped != index)
    Host::Log::ErrorFormat("{0}: there is no rain preset {1}; using preset {2}.", gameObject()->name, index, clamped);
  currentRainSetting = clamped;
  StartCoroutine(RainSettingSequence(clamped, transitionTime));
}

Host::Routine PuzzleRainSettings::RainSettingSequence(int rainControlIndex, float transitionTime) {
  if (rainControls.empty()) co_return;
  // Copied, so the coroutine holds no reference into the vector across frames.
  const PuzzleRainSettingControls preset = rainControls[static_cast<std::size_t>(ClampedPreset(rainControlIndex))];
  Host::Log::Info("transition " + std::to_string(rainControlIndex));
  // The blend starts from the values shown now, not from the previous preset's, so a call made
  // midway does not jump.
  const Host::Color sunFrom = sunGradient ? sunGradient->color : Host::Color{1, 1, 1, 0};
  const Host::Color darkFrom = blackRect ? blackRect->color : Host::Color{0, 0, 0, 0};
  const float rainFrom = rain ? rain->rainIntensity : 0.0f;
  const Host::Color sunTo{1, 1, 1, preset.sunGradientAlpha};
  const Host::Color darkTo{0, 0, 0, preset.blackRectAlpha};
  float timer = 0;
  while (timer < transitionTime) {
    // Time is added before the fraction is taken, so the last pass clamps to 1 and lands on the
    // preset: with a transition of 1 s and frames of 0.4 s, f is 0.4, 0.8, then 1.
    timer += Host::Time::deltaTime();
    const float f = Host::Mathf::Clamp01(timer / transitionTime);
    if (sunGradient) sunGradient->color = Host::Color::Lerp(sunFrom, sunTo, f);
    if (blackRect) blackRect->color = Host::Color::Lerp(darkFrom, darkTo, f);
    if (rain) rain->rainIntensity = Host::Mathf::Lerp(rainFrom, preset.rainAmount, f);
    co_yield nullptr;
  }
}

void PuzzleRainSettings::Start() {
  lightningStrikeScale.clear();
  // An unset sprite still gets an entry, which keeps both lists aligned by index.
  for (const auto& strike : lightningStrikes)
    lightningStrikeScale.push_back(strike ? strike->transform().localScale : Host::Vector3::one());
  if (static_cast<int>(lightningStrikes.size()) < StrikeChoices)
    Host::Log::ErrorFormat("{0}: the lightning picks among {1} sprites but only {2} are set; strikes of the missing ones are skipped.",
                           gameObject()->name, StrikeChoices, lightningStrikes.size());
  StartCoroutine(LightningStrikeLoop());
  for (const auto& strike : lightningStrikes)
    if (strike) strike->color = Host::Color{0, 0, 0, 0};
}

Host::Routine PuzzleRainSettings::LightningStrikeLoop() {
  while (lightningIsActive) {
    // The wait grows by 20 s per preset index: 3.5 to 6 s at preset 0, 43.5 to 46 s at preset 2.
    // The index is read when the wait begins, so a later change counts from the next wait.
    const auto first = Host::Wait::Seconds(Host::Random::Range(3.5f, 6.0f) + 20.0f * static_cast<float>(currentRainSetting));
    co_yield first;
    // Checked again because the lightning may have been switched off during the wait.
    if (lightningIsActive) LightningStrike(Host::Random::Range(0, StrikeChoices));
    const auto second = Host::Wait::Seconds(Host::Random::Range(6.5f, 12.0f) + 30.0f * static_cast<float>(currentRainSetting));
    co_yield second;
    if (lightningIsActive) LightningStrike(Host::Random::Range(0, StrikeChoices));
  }
}

void PuzzleRainSettings::LightningStrike(int index) {
  if (index < 0 || index >= static_cast<int>(lightningStrikes.size()) || !lightningStrikes[static_cast<std::size_t>(index)]) return;
  StartCoroutine(LightningStrikeSequence(index));
}

Host::Routine PuzzleRainSettings::LightningStrikeSequence(int index) {
  const PuzzleRainSettingControls* preset = CurrentControls();
  Host::Sprite* strike = lightningStrikes[static_cast<std::size_t>(index)].Get();
  if (!preset || !strike) co_return;
  const float g0 = Host::Random::Range(0.4f, 0.7f);
  float g = g0;
  const float scale = preset->lightningScale;
  // Volume is the scale squared: 0.8 gives 0.64.
  Host::SoundGroups::Play("Thunder", scale * scale, 1.0f, preset->thunderDelay);
  // Scaling starts from the size recorded in Start, so repeated strikes do not multiply up. The
  // present size serves only when no record exists for this index.
  const Host::Vector3 recorded = static_cast<std::size_t>(index) < lightningStrikeScale.size()
                                     ? lightningStrikeScale[static_cast<std::size_t>(index)]
                                     : strike->transform().localScale;
  const Host::Vector3 size = recorded * scale;
  Host::Log::InfoFormat("{0} {1}", index, size);
  strike->transform().localScale = size;
  while (g > 0) {
    g -= Host::Time::deltaTime();
    // Fetched anew each frame, so a preset change during the flash takes effect.
    const PuzzleRainSettingControls* now = CurrentControls();
    if (!now) co_return;
    // Falls from near 1 to 0 as g runs out; the clamp makes the last pass exactly 0, leaving the
    // sprite transparent and the overlay at the preset's alpha. Halfway, with lightningScale 0.8
    // and blackRectAlpha 0.2, the sprite's alpha is 0.4 and the overlay's 0.1.
    const float t = Host::Mathf::Clamp01(g / g0);
    if (Host::Sprite* sprite = lightningStrikes[static_cast<std::size_t>(index)].Get()) sprite->color = Host::Color{1, 1, 1, now->lightningScale * t};
    if (blackRect) blackRect->color = Host::Color{0, 0, 0, now->blackRectAlpha * (1 - t)};
    co_yield nullptr;
  }
}

}  // namespace Velmora::Puzzle
