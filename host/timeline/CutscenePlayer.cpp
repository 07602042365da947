// Playing, seeking and sampling a cutscene timeline.
#include "host/timeline/CutscenePlayer.h"

#include <algorithm>

#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/TimelineClip.h"
#include "host/timeline/TimelineTrack.h"

namespace Host {

void CutscenePlayer::Describe(ComponentSchema<CutscenePlayer>& s) {
  s.Field("duration", &CutscenePlayer::duration)
      .Field("sections", &CutscenePlayer::sections)
      .Field("finished", &CutscenePlayer::finished)
      .Method("Play", static_cast<void (CutscenePlayer::*)()>(&CutscenePlayer::Play))
      .Method("Pause", &CutscenePlayer::Pause)
      .Method("Resume", &CutscenePlayer::Resume)
      .Method("Stop", &CutscenePlayer::Stop);
}

const TimelineSection* CutscenePlayer::FindSection(std::string_view name) const {
  for (const auto& section : sections)
    if (section.name == name) return &section;
  return nullptr;
}

std::vector<TimelineTrack*> CutscenePlayer::Tracks() const {
  return gameObject()->GetComponentsInChildren<TimelineTrack>(true);
}

void CutscenePlayer::PlayFrom(float time) {
  // A new generation tells any clip loop still running further up the stack that its run is over;
  // it returns at its next check.
  ++generation_;
  playing_ = true;
  paused_ = false;
  Refresh();
  // Taken after the increment, so the check below fails only if a clip call inside Seek started
  // another seek, stop or replay. With duration 0 the clamped time is 0, 0 >= 0 holds, and play
  // finishes here.
  const unsigned generation = generation_;
  Seek(std::clamp(time, 0.0f, std::max(0.0f, duration)));
  if (Unchanged(generation) && playing_ && !paused_ && time_ >= duration) Finish();
}

void CutscenePlayer::Pause() {
  // Paused implies playing: the flag is set only here, and Stop and Finish clear both together.
  if (playing_) paused_ = true;
}

void CutscenePlayer::Resume() {
  if (playing_) paused_ = false;
}

void CutscenePlayer::Stop() {
  const unsigned generation = ++generation_;
  // The state is reset before the exits, so an OnExit sees a stopped timeline at 0, and one that
  // starts play again is not overwritten afterwards.
  playing_ = false;
  paused_ = false;
  time_ = 0;
  ExitAllInside(generation);
}

// Leaves the play and pause flags alone and does not finish at the end; if the timeline is
// playing, the next Advance does that.
void CutscenePlayer::Sample(float time) {
  ++generation_;
  Refresh();
  Seek(std::clamp(time, 0.0f, std::max(0.0f, duration)));
}

void CutscenePlayer::Advance(float dt) {
  if (!playing_ || paused_) return;
  const unsigned generation = generation_;
  // A negative dt counts as 0, and the playhead does not move back even if duration was lowered:
  // at time 5 with duration 4 it stays at 5, then finishes.
  StepTo(std::max(time_, std::min(duration, time_ + std::max(0.0f, dt))));
  if (Unchanged(generation) && playing_ && !paused_ && time_ >= duration) Finish();
}

void CutscenePlayer::Update() { Advance(Time::deltaTime()); }

// Rebuilds the clip list and the clips' back links from the current tracks. Only PlayFrom and
// Sample do this, so a clip added during play joins at the next seek.
void CutscenePlayer::Refresh() {
  std::vector<Handle<TimelineClip>> clips;
  for (TimelineTrack* track : Tracks()) {
    for (TimelineClip* clip : track->Clips()) {
      // A track nested on a clip object of another track would list that object's clips twice.
      if (std::any_of(clips.begin(), clips.end(), [clip](const auto& h) { return h.Get() == clip; })) continue;
      clip->player_ = Handle<CutscenePlayer>(this);
      clip->track_ = Handle<TimelineTrack>(track);
      clips.emplace_back(clip);
    }
  }
  clips_ = std::move(clips);
}

void CutscenePlayer::Seek(float time) {
  const unsigned generation = generation_;
  time_ = time;
  // Half-open: a clip from 1 to 3 contains 1 but not 3. A clip of duration 0 contains nothing,
  // hence the separate branch for instants below.
  auto contains = [time](const TimelineClip& clip) {
    return clip.duration > 0 && clip.startTime <= time && time < clip.EndTime();
  };
  // The list is copied: a clip call may rebuild it through a nested seek (and then we stop at once).
  const auto clips = clips_;
  for (const auto& handle : clips) {
    TimelineClip* clip = handle.Get();
    if (!clip || !clip->inside_ || contains(*clip)) continue;
    // Cleared before the call, so a nested seek or stop inside OnExit does not exit the clip
    // twice.
    clip->inside_ = false;
    clip->OnExit();
    if (!Unchanged(generation)) return;
  }
  for (const auto& handle : clips) {
    TimelineClip* clip = handle.Get();
    if (!clip) continue;
    // Recomputed in both directions: seeking back before a start lets StepTo enter the clip again,
    // and seeking beyond it prevents that.
    clip->passed_ = clip->startTime <= time;
    if (clip->inside_) continue;
    if (contains(*clip)) {
      clip->inside_ = true;
      // The first update after entry thus gets equal current and previous times.
      clip->lastTime_ = time - clip->startTime;
      clip->OnEnter();
      if (!Unchanged(generation)) return;
    } else if (clip->duration <= 0 && clip->startTime == time) {
      if (!RunInstant(*clip, generation, false)) return;
    }
  }
  // With byPause false, a pause during a seek does not drop the remaining calls; only a new
  // generation does.
  UpdateInside(clips, time, generation, false);
}

// Collects the entries and exits due by the new time, sorts them and runs each with the playhead
// at its own time. Stepping from 0 to 2 with clips A (0.5 to 1) and B (1 to 3): A enters at 0.5, A
// exits at 1, B enters at 1, then B is updated at 2.
void CutscenePlayer::StepTo(float to) {
  const unsigned generation = generation_;
  const float from = time_;
  const auto clips = clips_;
  std::vector<ClipEvent> events;
  for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
    const TimelineClip* clip = clips[static_cast<std::size_t>(i)].Get();
    if (!clip) continue;
    if (clip->inside_) {
      if (clip->EndTime() <= to) events.push_back({clip->EndTime(), 0, i});
    } else if (!clip->passed_ && clip->startTime <= to) {
      events.push_back({clip->startTime, 1, i});
      if (clip->duration > 0 && clip->EndTime() <= to) events.push_back({clip->EndTime(), 0, i});
    }
  }
  std::sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) {
    if (a.time != b.time) return a.time < b.time;
    if (a.phase != b.phase) return a.phase < b.phase;
    // std::sort is not stable, so the index is needed to keep equal events in list order.
    return a.index < b.index;
  });
  // After each call: a seek, stop or replay inside it ends this frame's work; a pause holds the
  // playhead at this event's time, and the events not yet run still come once play resumes.
  auto interrupted = [&] { return Interrupted(generation, true); };
  for (const ClipEvent& event : events) {
    TimelineClip* clip = clips[static_cast<std::size_t>(event.index)].Get();
    if (!clip) continue;
    // An event can lie behind the playhead if a clip's times were changed during play; time must
    // not run backwards.
    time_ = std::max(from, event.time);
    if (event.phase == 0) {
      if (!clip->inside_) continue;
      const float previous = clip->lastTime_;
      clip->lastTime_ = clip->duration;
      clip->OnUpdate(clip->duration, previous);
      // After a pause here the clip is still inside, so its exit event comes up again on resume,
      // preceded by another update at full duration.
      if (interrupted()) return;
      clip->inside_ = false;
      clip->OnExit();
      if (interrupted()) return;
      continue;
    }
    // Set before the entry call, so a clip that pauses in OnEnter is not entered again on resume.
    clip->passed_ = true;
    if (clip->duration <= 0) {
      if (!RunInstant(*clip, generation, true)) return;
      continue;
    }
    clip->inside_ = true;
    clip->lastTime_ = 0;
    clip->OnEnter();
    if (interrupted()) return;
  }
  time_ = to;
  UpdateInside(clips, to, generation, true);
}

void CutscenePlayer::Finish() {
  const unsigned generation = generation_;
  // Cleared before the exits; if an OnExit replays the timeline, the old run does not raise
  // finished.
  playing_ = false;
  paused_ = false;
  if (ExitAllInside(generation)) finished.Invoke();
}

bool CutscenePlayer::ExitAllInside(unsigned generation) {
  // The list is copied: a clip call may rebuild it through a nested play (and then we stop at once).
  const auto clips = clips_;
  for (const auto& handle : clips) {
    TimelineClip* clip = handle.Get();
    if (!clip || !clip->inside_) continue;
    clip->inside_ = false;
    clip->OnExit();
    if (!Unchanged(generation)) return false;
  }
  return true;
}

bool CutscenePlayer::RunInstant(TimelineClip& clip, unsigned generation, bool byPause) {
  clip.inside_ = true;
  clip.lastTime_ = 0;
  clip.OnEnter();
  // An instant paused during play stays inside, and StepTo's exit event completes it after resume.
  if (Interrupted(generation, byPause)) return false;
  clip.OnUpdate(0, 0);
  if (Interrupted(generation, byPause)) return false;
  clip.inside_ = false;
  clip.OnExit();
  return !Interrupted(generation, byPause);
}

bool CutscenePlayer::UpdateInside(const std::vector<Handle<TimelineClip>>& clips, float time, unsigned generation,
                                  bool byPause) {
  for (const auto& handle : clips) {
    TimelineClip* clip = handle.Get();
    if (!clip || !clip->inside_) continue;
    const float previous = clip->lastTime_;
    clip->lastTime_ = time - clip->startTime;
    clip->OnUpdate(clip->lastTime_, previous);
    if (Interrupted(generation, byPause)) return false;
  }
  return true;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CutscenePlayer)
