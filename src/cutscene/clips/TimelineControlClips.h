// The director clips that steer timelines: waits on a secondary timeline, loops and jumps, starting,
// stopping and pausing secondary timelines, releasing the primary one, and the end of the cutscene.
//
// Scene fields (after "startTime" and "duration"):
//   WaitForPointInSecondaryCutscene      "secondaryCutscene" (CutscenePlayer), "point" (seconds)
//   ConditionalLoopClip                  "conditional", "loopStartTime" (seconds)
//   GoToSectionClip                      "section" (a section name of the root timeline)
//   GoToSectionInSecondaryCutsceneClip   "cutscene" (CutscenePlayer), "section" (its section name)
//   StartSecondaryCutsceneClip           "cutscene", "timeToStartCutscene" (seconds)
//   StopSecondaryCutsceneClip, PauseSecondaryCutsceneClip   "cutscene"
//   ResumePrimaryCutsceneClip, TriggerCutsceneEndedClip     none
#pragma once

#include <string>

#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/timeline/CutscenePlayer.h"
#include "host/timeline/TimelineClip.h"

namespace Velmora::CutsceneClips {

// Play only. Pauses the root timeline until the secondary one's current time reaches `point`,
// checked at once and then once a frame on the async host.
class WaitForPointInSecondaryCutscene : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<WaitForPointInSecondaryCutscene>& s);

  Host::Handle<Host::CutscenePlayer> secondaryCutscene;
  float point = 0;

  void OnEnter() override;

 private:
  static Host::Routine WaitForPoint(Host::Handle<Host::CutscenePlayer> root, Host::Handle<Host::CutscenePlayer> secondary, float point);
};

// When `conditional` is set, entering jumps the root timeline back to `loopStartTime`.
class ConditionalLoopClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<ConditionalLoopClip>& s);

  bool conditional = false;
  float loopStartTime = 0;

  // For authored events (a scene event may pass the flag).
  void SetConditional(bool value) { conditional = value; }
  void OnEnter() override;
};

class GoToSectionClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<GoToSectionClip>& s);

  std::string section;

  void OnEnter() override;
};

class GoToSectionInSecondaryCutsceneClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<GoToSectionInSecondaryCutsceneClip>& s);

  Host::Handle<Host::CutscenePlayer> cutscene;
  std::string section;

  void OnEnter() override;
};

class StartSecondaryCutsceneClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<StartSecondaryCutsceneClip>& s);

  Host::Handle<Host::CutscenePlayer> cutscene;
  float timeToStartCutscene = 0;

  void OnEnter() override;
};

class StopSecondaryCutsceneClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<StopSecondaryCutsceneClip>& s);

  Host::Handle<Host::CutscenePlayer> cutscene;

  void OnEnter() override;
};

class PauseSecondaryCutsceneClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<PauseSecondaryCutsceneClip>& s);

  Host::Handle<Host::CutscenePlayer> cutscene;

  void OnEnter() override;
};

// Resumes the scene's primary timeline (Request<CutscenePlayer>); on a secondary timeline it releases
// a primary one that waits.
class ResumePrimaryCutsceneClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<ResumePrimaryCutsceneClip>& s) { DescribeClip(s); }

  void OnEnter() override;
};

// Broadcast<ICutsceneEnded>: the cutscene engine ends the element.
class TriggerCutsceneEndedClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<TriggerCutsceneEndedClip>& s) { DescribeClip(s); }

  void OnEnter() override;
};

}  // namespace Velmora::CutsceneClips
