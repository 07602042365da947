// A camera sequence of the 2D camera controller: authored steps played one after another, each
// easing the camera to a point and view size and holding there (CameraCinematicsStep.h).
//
// The sequence advances by game time in its own Update, before the controller's LateUpdate, and
// moves the camera through the controller. While it plays, the player's pan and pinch on the same
// camera are switched off; stopping or finishing gives back the allowPan/allowZoom it found and
// makes the next pan start fresh where the finger is. `finished` is raised once when the last hold
// ends; Stop leaves the camera where it is and raises nothing. A sequence without steps finishes
// inside Play().
//
// Scene fields: "controller" (a CameraController2D; empty: the one on this object), "steps",
// "finished" (listeners). Events in scene data may call "Play" and "Stop".
#pragma once

#include <vector>

#include "host/cameracontrol/CameraCinematicsStep.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/SceneEvent.h"

namespace Host {

template <class T>
class ComponentSchema;
class CameraController2D;
class CameraPanAndZoom;

class CameraCinematics : public Component {
 public:
  static void Describe(ComponentSchema<CameraCinematics>& s);

  Handle<CameraController2D> controller;
  std::vector<CameraCinematicsStep> steps;
  SceneEvent finished;

  CameraController2D* Controller() const;
  bool IsPlaying() const { return playing_; }
  // The step being played; -1 while stopped.
  int CurrentStep() const { return playing_ ? step_ : -1; }

  // Starts from the first step, from wherever the camera is now (also when already playing).
  void Play();
  void Stop();
  // One frame of play; Update calls it with the frame's game delta.
  void Advance(float dt);

  void Update() override;
  void OnDisable() override;

 private:
  void BeginStep(int index);
  void ApplyStep(const CameraCinematicsStep& step);
  void Release();

  bool playing_ = false;
  int step_ = 0;
  float elapsed_ = 0;
  Vector3 fromPosition_{};
  float fromSize_ = 0;
  Handle<CameraPanAndZoom> locked_;
  bool savedAllowPan_ = true;
  bool savedAllowZoom_ = true;
};

}  // namespace Host
