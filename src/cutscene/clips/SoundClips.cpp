/*
 * Plays sounds and shows sound icons for the length of a clip, and fades the ambience. Enter looks
 * up the service and starts the effect; exit looks it up again and ends it by name or type, since
 * no pointer or playback handle is kept between the two. When the service is absent the clip does
 * nothing. Unlike the music clips, these do not ask whether the timeline is playing.
 */
#include "cutscene/clips/SoundClips.h"

#include "audio/SoundEffectIconController.h"
#include "audio/SoundManager.h"
#include "framework/GrandCentralDispatch.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::CutsceneClips {

namespace {

// The sound manager when one exists; never made here.
Audio::SoundManager* ExistingSoundManager() {
  return SceneSingleton<Audio::SoundManager>::IsNull() ? nullptr : SceneSingleton<Audio::SoundManager>::Instance();
}

Audio::SoundEffectIconController* IconController() {
  // Asked first, so Request() is made only when something is registered to answer it.
  if (!GrandCentralDispatch::IsRequestRegistered<Audio::SoundEffectIconController>()) return nullptr;
  return GrandCentralDispatch::Request<Audio::SoundEffectIconController>();
}

}  // namespace

void PlaySoundEffectClip::Describe(Host::ComponentSchema<PlaySoundEffectClip>& s) {
  DescribeClip(s);
  s.Field("soundEffect", &PlaySoundEffectClip::soundEffect)
      .Field("volumePercentage", &PlaySoundEffectClip::volumePercentage)
      .Field("atPoint", &PlaySoundEffectClip::atPoint)
      .Field("point", &PlaySoundEffectClip::point)
      .Field("loop", &PlaySoundEffectClip::loop);
}

void PlaySoundEffectClip::OnEnter() {
  Audio::SoundManager* sounds = ExistingSoundManager();
  if (!sounds) return;
  // The point matters only when atPoint is set; otherwise it is ignored. Volume and loop are
  // passed either way.
  if (atPoint)
    sounds->PlaySoundEffectAtPoint(soundEffect, point, volumePercentage, loop);
  else
    sounds->PlaySoundEffect(soundEffect, volumePercentage, loop);
}

// The manager may have gone since the clip was entered, so it is looked up afresh.
void PlaySoundEffectClip::OnExit() {
  if (Audio::SoundManager* sounds = ExistingSoundManager()) sounds->StopSoundEffect(soundEffect);
}

void FadeAmbientSoundsClip::Describe(Host::ComponentSchema<FadeAmbientSoundsClip>& s) {
  DescribeClip(s);
  s.Field("targetVolume", &FadeAmbientSoundsClip::targetVolume).Field("time", &FadeAmbientSoundsClip::time);
}

// The fade lasts for the time field, not the clip's duration. There is no exit step, so the
// ambience is not put back when the clip ends.
void FadeAmbientSoundsClip::OnEnter() {
  if (Audio::SoundManager* sounds = ExistingSoundManager()) sounds->SetAmbientPlaylistVolume(targetVolume, time);
}

void DisplaySoundEffectIconClip::Describe(Host::ComponentSchema<DisplaySoundEffectIconClip>& s) {
  DescribeClip(s);
  s.Field("soundEffectIconType", &DisplaySoundEffectIconClip::soundEffectIconType)
      .Field("position", &DisplaySoundEffectIconClip::position)
      .Field("animationType", &DisplaySoundEffectIconClip::animationType)
      .Field("xFlip", &DisplaySoundEffectIconClip::xFlip)
      .Field("yFlip", &DisplaySoundEffectIconClip::yFlip)
      .Field("loop", &DisplaySoundEffectIconClip::loop);
}

void DisplaySoundEffectIconClip::OnEnter() {
  if (auto* icons = IconController()) icons->ShowSoundEffectIcon(soundEffectIconType, position, animationType, xFlip, yFlip, loop);
}

// Only the type is passed, so the hide cannot tell apart two clips showing the same icon type.
void DisplaySoundEffectIconClip::OnExit() {
  if (auto* icons = IconController()) icons->HideSoundEffectIcon(soundEffectIconType);
}

}  // namespace Velmora::CutsceneClips

HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::PlaySoundEffectClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::FadeAmbientSoundsClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::DisplaySoundEffectIconClip)
