// A playable cutscene timeline: a duration, named sections, and the tracks of clips below its object
// (TimelineTrack.h, TimelineClip.h). While it plays it advances by game time (scaled delta) in its
// own Update, so a paused or slowed world pauses or slows the cutscene too.
//
// States: stopped (CurrentTime 0 after Stop), playing, paused (still IsPlaying), ended (stopped at
// CurrentTime == duration). Reaching the end exits every clip still inside, then raises `finished`
// once; a timeline of duration 0 ends inside Play().
//
// Order of clip calls, so runs are repeatable:
//   - Within a frame, clip entries and exits happen in time order; at equal times exits come before
//     entries, and equal events go by track order (depth first below this object), then clip order.
//     Clips still inside then get their update in track and clip order.
//   - A seek (Play, PlayFrom, Sample) first exits the clips that are inside but do not contain the
//     new time, then enters those that do, then updates every clip inside; each group in track and
//     clip order. Instants (duration 0) at exactly the new time fire.
// A clip may pause, stop, seek or replay the timeline from inside its own call; the rest of that
// frame's (or that seek's) calls are then dropped, and a pause keeps the playhead at the time of the
// event that paused it, so what comes after it there still happens once play resumes.
//
// Scene fields: "duration" (seconds), "sections" (list of {"name", "time"}), "finished" (listeners,
// called when play reaches the end). Events in scene data may call "Play", "Pause", "Resume", "Stop".
#pragma once

#include <string_view>
#include <vector>

#include "host/objects/Component.h"
#include "host/scenes/SceneEvent.h"
#include "host/timeline/TimelineSection.h"

namespace Host {

template <class T>
class ComponentSchema;
class TimelineClip;
class TimelineTrack;

class CutscenePlayer : public Component {
 public:
  static void Describe(ComponentSchema<CutscenePlayer>& s);

  float duration = 0;
  std::vector<TimelineSection> sections;
  SceneEvent finished;

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  float CurrentTime() const { return time_; }
  // The first section of that name, or none.
  const TimelineSection* FindSection(std::string_view name) const;
  // The tracks in play order (depth first below this object).
  std::vector<TimelineTrack*> Tracks() const;

  // Plays from the start, or from a time (clamped to 0..duration), unpausing.
  void Play() { PlayFrom(0); }
  void Play(float time) { PlayFrom(time); }
  void PlayFrom(float time);
  void Pause();
  void Resume();
  // Exits every clip inside and goes back to time 0 without raising `finished`.
  void Stop();
  // Evaluates the timeline at a time (clamped) as a seek. While playing, play goes on from there;
  // while stopped it stays stopped.
  void Sample(float time);
  // Moves the playhead forward by dt seconds as one frame of play; Update calls it with the frame's
  // game delta. Nothing while stopped or paused.
  void Advance(float dt);

  void Update() override;

 private:
  struct ClipEvent {
    float time;
    int phase;  // 0 exit, 1 enter
    int index;  // into clips_
  };

  void Refresh();
  void Seek(float time);
  void StepTo(float to);
  void Finish();
  // Whether a clip call left the run as it was (no seek, stop or replay happened inside it).
  bool Unchanged(unsigned generation) const { return generation == generation_; }
  // Whether the calls still to come must be dropped: the run changed, or (during play, `byPause`)
  // the timeline was paused or stopped.
  bool Interrupted(unsigned generation, bool byPause) const {
    return !Unchanged(generation) || (byPause && (paused_ || !playing_));
  }
  // Each returns false when a clip call interrupted it (the rest is then left undone).
  // Exits every clip inside, in clip order.
  bool ExitAllInside(unsigned generation);
  // A clip of no length: enter, update at 0, exit, all at once.
  bool RunInstant(TimelineClip& clip, unsigned generation, bool byPause);
  // Updates every clip of the list still inside at the timeline time `time`.
  bool UpdateInside(const std::vector<Handle<TimelineClip>>& clips, float time, unsigned generation, bool byPause);

  std::vector<Handle<TimelineClip>> clips_;
  float time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  unsigned generation_ = 0;  // grows with every seek and stop
};

}  // namespace Host
