// Playing a camera sequence through the 2D camera controller.
#include "host/cameracontrol/CameraCinematics.h"

#include <algorithm>

#include "host/cameracontrol/CameraController2D.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

// Plays steps as a small state machine: Play locks the player's input and begins step 0, Advance
// spends each frame's time on the current step and moves on when it is used up, and Release gives
// the input back. Each step eases from the position and size that BeginStep read from the
// controller, so BeginStep has to run after the previous step's final ApplyStep.
void CameraCinematics::Describe(ComponentSchema<CameraCinematics>& s) {
  s.Field("controller", &CameraCinematics::controller)
      .Field("steps", &CameraCinematics::steps)
      .Field("finished", &CameraCinematics::finished)
      .Method("Play", &CameraCinematics::Play)
      .Method("Stop", &CameraCinematics::Stop);
}

CameraController2D* CameraCinematics::Controller() const {
  if (CameraController2D* c = controller.Get()) return c;
  return GetComponent<CameraController2D>();
}

void CameraCinematics::Play() {
  CameraController2D* c = Controller();
  if (!c) {
    Log::ErrorFormat("CameraCinematics {0} has no camera controller to move; nothing plays.", gameObject()->Path());
    return;
  }
  // Only the first Play saves the flags. Restarting while already playing would otherwise save the
  // false values set here, and the player's input would stay off after the sequence.
  if (!locked_) {
    if (CameraPanAndZoom* pz = c->PanAndZoom()) {
      savedAllowPan_ = pz->allowPan;
      savedAllowZoom_ = pz->allowZoom;
      pz->allowPan = false;
      pz->allowZoom = false;
      locked_ = Handle<CameraPanAndZoom>(pz);
    }
  }
  playing_ = true;
  BeginStep(0);
  // Steps of no length happen at once; an empty sequence finishes here.
  Advance(0);
}

void CameraCinematics::Stop() {
  if (!playing_) return;
  playing_ = false;
  Release();
}

void CameraCinematics::Advance(float dt) {
  if (!playing_) return;
  CameraController2D* c = Controller();
  if (!c) {
    Stop();
    return;
  }
  dt = std::max(0.0f, dt);
  // One call may finish several steps, with the leftover time carried on. With duration 1, hold
  // 0.5 and 1.4 elapsed, a dt of 0.3 spends 0.1 here and passes 0.2 to the next step.
  while (step_ < static_cast<int>(steps.size())) {
    const CameraCinematicsStep& step = steps[static_cast<std::size_t>(step_)];
    const float total = std::max(0.0f, step.duration) + std::max(0.0f, step.holdTime);
    const float remaining = total - elapsed_;
    if (dt < remaining) {
      elapsed_ += dt;
      ApplyStep(step);
      return;
    }
    dt -= remaining;
    // Applies the step at its full time before leaving it, so a long frame still lands exactly on
    // the target that the next step starts from.
    elapsed_ = total;
    ApplyStep(step);
    BeginStep(step_ + 1);
  }
  // The state is cleared and the input given back before listeners run, so a listener may call
  // Play again without its new run being undone here.
  playing_ = false;
  Release();
  finished.Invoke();
}

void CameraCinematics::Update() { Advance(Time::deltaTime()); }

void CameraCinematics::OnDisable() {
  // Nothing would advance a disabled sequence, and the player's pan would stay locked.
  Stop();
}

void CameraCinematics::BeginStep(int index) {
  step_ = index;
  elapsed_ = 0;
  if (CameraController2D* c = Controller()) {
    fromPosition_ = c->Position();
    fromSize_ = c->ViewSize();
  }
}

void CameraCinematics::ApplyStep(const CameraCinematicsStep& step) {
  CameraController2D* c = Controller();
  // Progress stops at 1 once the duration has passed, which makes the hold; a step without
  // duration is at its target at once. The caller must have checked that a controller exists.
  const float progress = step.duration > 0 ? Evaluate(step.ease, std::min(elapsed_, step.duration) / step.duration) : 1;
  const Vector3 target(step.targetPosition.x, step.targetPosition.y, fromPosition_.z);
  c->MoveTo(Vector3::Lerp(fromPosition_, target, progress));
  // Size 0 keeps the camera's size; setting it at once also ends any size change still running.
  if (step.viewSize > 0) c->ChangeViewSize(Mathf::Lerp(fromSize_, step.viewSize, progress), 0, step.ease);
}

void CameraCinematics::Release() {
  if (CameraPanAndZoom* pz = locked_.Get()) {
    pz->allowPan = savedAllowPan_;
    pz->allowZoom = savedAllowZoom_;
    pz->resetPrevPanPoint = true;
  }
  locked_.Reset();
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CameraCinematics)
