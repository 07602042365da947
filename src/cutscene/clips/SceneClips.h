// The director and actor clips that reach the rest of the scene: the settings button, the first
// camera shot lined up with the game camera, and events bound in the scene.
//
// Scene fields (after "startTime" and "duration"):
//   HideSettingsButtonClip, ShowSettingsButtonClip   none
//   InitializeCameraClip                             "mainCamera" (Camera; empty: the main camera)
//   BoundEventClip, BoundEventActorClip              "uEvent" (listeners, each may pass one argument)
#pragma once

#include "host/camera/Camera.h"
#include "host/objects/Handle.h"
#include "host/scenes/SceneEvent.h"
#include "host/timeline/TimelineClip.h"

namespace Velmora::CutsceneClips {

class HideSettingsButtonClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<HideSettingsButtonClip>& s) { DescribeClip(s); }

  void OnEnter() override;
};

class ShowSettingsButtonClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<ShowSettingsButtonClip>& s) { DescribeClip(s); }

  void OnEnter() override;
};

// Key 0 of the first camera shot below the root timeline (inactive ones included) takes the main
// camera's local position (x, y, z) and orthographic size, so the first shot starts where the game
// camera stands. Each key is removed and added again with its time and ease and the new value.
class InitializeCameraClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<InitializeCameraClip>& s);

  Host::Handle<Host::Camera> mainCamera;

  void OnEnter() override;
};

class BoundEventClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<BoundEventClip>& s);

  Host::SceneEvent uEvent;

  void OnEnter() override;
};

class BoundEventActorClip : public Host::TimelineClip {
 public:
  static void Describe(Host::ComponentSchema<BoundEventActorClip>& s);

  Host::SceneEvent uEvent;

  void OnEnter() override;
};

}  // namespace Velmora::CutsceneClips
