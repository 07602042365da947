/*
 * Turns entering a music clip on a timeline into one call on the shared music sequencer. The base
 * class's OnEnter() checks that a player exists and is playing, then calls the derived clip's
 * Play(), which passes on that clip's fields. Describe() binds the fields to their scene names
 * after the ones DescribeClip() adds, so Play() works from authored values. The clips keep no
 * record of what they started, and none of them acts on exit.
 */
#include "cutscene/clips/MusicClips.h"

#include "audio/MusicSequencer.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/CutscenePlayer.h"

namespace Velmora::CutsceneClips {

namespace {
Audio::MusicSequencer& Music() { return Audio::MusicSequencer::Instance(); }
}  // namespace

// Final in the header, so a new music clip supplies only Play() and cannot skip this check.
// Without a player, or with one that is not playing, the clip does nothing.
void MusicClip::OnEnter() {
  if (Player() && Player()->IsPlaying()) Play();
}

void MusicPlaySongClip::Describe(Host::ComponentSchema<MusicPlaySongClip>& s) {
  DescribeClip(s);
  s.Field("song", &MusicPlaySongClip::song)
      .Field("variation", &MusicPlaySongClip::variation)
      .Field("transition", &MusicPlaySongClip::transition)
      .Field("timeIn", &MusicPlaySongClip::timeIn)
      .Field("timeOut", &MusicPlaySongClip::timeOut);
}

// The call passes timeOut before timeIn, the reverse of the field order above. Both are floats, so
// swapping them would still compile.
void MusicPlaySongClip::Play() { Music().PlaySong(song, variation, transition, timeOut, timeIn); }

void MusicStopSongClip::Describe(Host::ComponentSchema<MusicStopSongClip>& s) {
  DescribeClip(s);
  s.Field("song", &MusicStopSongClip::song)
      .Field("variation", &MusicStopSongClip::variation)
      .Field("transition", &MusicStopSongClip::transition)
      .Field("timeOut", &MusicStopSongClip::timeOut);
}

void MusicStopSongClip::Play() { Music().StopSong(song, variation, transition, timeOut); }

void MusicStopCurrentSongClip::Describe(Host::ComponentSchema<MusicStopCurrentSongClip>& s) {
  DescribeClip(s);
  s.Field("transition", &MusicStopCurrentSongClip::transition).Field("timeOut", &MusicStopCurrentSongClip::timeOut);
}

void MusicStopCurrentSongClip::Play() { Music().StopCurrentSong(transition, timeOut); }

void MusicFadeSongClip::Describe(Host::ComponentSchema<MusicFadeSongClip>& s) {
  DescribeClip(s);
  s.Field("targetVolume", &MusicFadeSongClip::targetVolume).Field("fadeTime", &MusicFadeSongClip::fadeTime);
}

// With neither field authored this asks for volume 0 over a time of 0.
void MusicFadeSongClip::Play() { Music().FadeCurrentSongToVolume(targetVolume, fadeTime); }

void MusicAddSongToQueueClip::Describe(Host::ComponentSchema<MusicAddSongToQueueClip>& s) {
  DescribeClip(s);
  s.Field("song", &MusicAddSongToQueueClip::song).Field("variation", &MusicAddSongToQueueClip::variation);
}

void MusicAddSongToQueueClip::Play() { Music().AddSongToQueue(song, variation); }

void MusicClearQueueClip::Play() { Music().ClearQueue(); }

void MusicStartLinearSequencerClip::Describe(Host::ComponentSchema<MusicStartLinearSequencerClip>& s) {
  DescribeClip(s);
  s.Field("loop", &MusicStartLinearSequencerClip::loop).Field("shuffle", &MusicStartLinearSequencerClip::shuffle);
}

void MusicStartLinearSequencerClip::Play() { Music().StartLinearSequencer(loop, shuffle); }

void MusicStopLinearSequencerClip::Play() { Music().StopLinearSequencer(); }

}  // namespace Velmora::CutsceneClips

// These stand outside the namespace and so use full names. MusicClip itself is absent because its
// Play() is pure virtual.
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicSequencerTrack)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicPlaySongClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicStopSongClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicStopCurrentSongClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicFadeSongClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicAddSongToQueueClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicClearQueueClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicStartLinearSequencerClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::MusicStopLinearSequencerClip)
