// The music clips: director clips on a MusicSequencerTrack, all play only, each one call of the
// music sequencer by song and variation name when entered.
//
// Scene fields (after "startTime" and "duration"); "song" and "variation" are the names
// (`songName`, `variationName`), "transition" a TransitionType name:
//   MusicPlaySongClip              "song", "variation", "transition" (FadeOutFadeIn), "timeIn" (1), "timeOut" (1)
//   MusicStopSongClip              "song", "variation", "transition" (FadeOutFadeIn), "timeOut" (2)
//   MusicStopCurrentSongClip       "transition" (FadeOutFadeIn), "timeOut" (2)
//   MusicFadeSongClip              "targetVolume", "fadeTime"
//   MusicAddSongToQueueClip        "song", "variation"
//   MusicClearQueueClip, MusicStopLinearSequencerClip   none
//   MusicStartLinearSequencerClip  "loop", "shuffle"
#pragma once

#include <string>

#include "audio/TransitionType.h"
#include "host/timeline/DirectorTrack.h"
#include "host/timeline/TimelineClip.h"

namespace Velmora::CutsceneClips {

// The director track that holds the music clips; no fields of its own.
class MusicSequencerTrack : public Host::DirectorTrack {};

// Base of the music clips: enter calls Play() only while the timeline plays.
class MusicClip : public Host::TimelineClip {
 public:
  void OnEnter() final;

 protected:
  virtual void Play() = 0;
};

class MusicPlaySongClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicPlaySongClip>& s);

  std::string song;
  std::string variation;
  Audio::TransitionType transition = Audio::TransitionType::FadeOutFadeIn;
  float timeIn = 1;
  float timeOut = 1;

 protected:
  void Play() override;
};

class MusicStopSongClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicStopSongClip>& s);

  std::string song;
  std::string variation;
  Audio::TransitionType transition = Audio::TransitionType::FadeOutFadeIn;
  float timeOut = 2;

 protected:
  void Play() override;
};

class MusicStopCurrentSongClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicStopCurrentSongClip>& s);

  Audio::TransitionType transition = Audio::TransitionType::FadeOutFadeIn;
  float timeOut = 2;

 protected:
  void Play() override;
};

class MusicFadeSongClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicFadeSongClip>& s);

  float targetVolume = 0;
  float fadeTime = 0;

 protected:
  void Play() override;
};

class MusicAddSongToQueueClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicAddSongToQueueClip>& s);

  std::string song;
  std::string variation;

 protected:
  void Play() override;
};

class MusicClearQueueClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicClearQueueClip>& s) { DescribeClip(s); }

 protected:
  void Play() override;
};

class MusicStartLinearSequencerClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicStartLinearSequencerClip>& s);

  bool loop = false;
  bool shuffle = false;

 protected:
  void Play() override;
};

class MusicStopLinearSequencerClip : public MusicClip {
 public:
  static void Describe(Host::ComponentSchema<MusicStopLinearSequencerClip>& s) { DescribeClip(s); }

 protected:
  void Play() override;
};

}  // namespace Velmora::CutsceneClips
