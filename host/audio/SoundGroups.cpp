// Named sound groups played by name.
#include "host/audio/SoundGroups.h"

#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"

namespace Host {

// Turns a group name into a new scene object that carries one PlayingSound. The public calls all
// go through Start, which finds the group, picks a variation, creates the object and calls Begin;
// from there the sound runs and removes itself. Nothing is kept here, so PlayingCount searches the
// current world instead.
Handle<PlayingSound> SoundGroups::Play(std::string_view groupName, float volume, bool loop) {
  return Start(groupName, volume, loop, nullptr);
}

Handle<PlayingSound> SoundGroups::Play(std::string_view groupName, float volume, float pitch, float delaySeconds) {
  return Start(groupName, volume, false, nullptr, pitch, delaySeconds);
}

Handle<PlayingSound> SoundGroups::PlayAtPoint(std::string_view groupName, const Vector3& point, float volume,
                                              bool loop) {
  return Start(groupName, volume, loop, &point);
}

int SoundGroups::PlayingCount(std::string_view groupName) {
  auto* world = World::TryCurrent();
  if (!world) return 0;
  int n = 0;
  // A sound still waiting for its start delay counts too, as Begin marks it playing at once.
  for (auto* sound : world->FindObjectsOfType<PlayingSound>())
    if (sound->IsPlaying() && sound->soundGroupName() == groupName) ++n;
  return n;
}

Handle<PlayingSound> SoundGroups::Start(std::string_view groupName, float volume, bool loop, const Vector3* point,
                                        float pitch, float delay) {
  auto group = AudioCatalogue::FindSoundGroup(groupName);
  auto* world = World::TryCurrent();
  // Without a current world the call is refused in the same way, as there is nowhere to create the
  // object.
  if (!group || !world) {
    Log::WarningFormat("No sound group named '{0}'.", groupName);
    AudioLog::RecordFormat("SoundGroups: Play '{0}' refused (unknown)", groupName);
    return {};
  }
  const auto& clip = group->variations[static_cast<std::size_t>(Random::Range(0, static_cast<int>(group->variations.size())))];
  GameObject* object = world->CreateObject("Sound " + group->groupName);
  // Keeps the sound through a scene change, so it is not cut off when the scene that started it
  // goes.
  world->DontDestroyOnLoad(object);
  if (point) object->transform().SetPosition(*point);
  auto* sound = object->AddComponent<PlayingSound>();
  sound->Begin(group->groupName, clip, volume, loop, point != nullptr, pitch, delay);
  // Logged after Begin, so the volume and pitch read back are the limited ones: a volume of 1.5
  // shows as 1, a pitch of 0 as 0.01.
  if (point)
    AudioLog::RecordFormat("SoundGroups: Play '{0}' variation '{1}' at {2} point {3}{4}", group->groupName, clip.name,
                           sound->volume(), *point, loop ? " looping" : "");
  else if (pitch != 1 || delay > 0)
    AudioLog::RecordFormat("SoundGroups: Play '{0}' variation '{1}' at {2} pitch {3} after {4}", group->groupName,
                           clip.name, sound->volume(), sound->pitch(), delay);
  else
    AudioLog::RecordFormat("SoundGroups: Play '{0}' variation '{1}' at {2}{3}", group->groupName, clip.name,
                           sound->volume(), loop ? " looping" : "");
  return Handle<PlayingSound>(sound);
}

}  // namespace Host
