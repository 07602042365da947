/*
 * Lets a cutscene timeline act on the scene around it when a clip is entered. The button clips
 * send a command over the bus, the event clips invoke listeners bound in the scene, and the camera
 * clip rewrites the first keys of a shot's curves. That rewrite has to happen before the shot's
 * opening is shown, so the clip belongs at the start of the timeline.
 */
#include "cutscene/clips/SceneClips.h"

#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/timeline/CameraShot.h"
#include "host/timeline/CutscenePlayer.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::CutsceneClips {

namespace {

// Key 0 of a curve gets a new value, keeping its time and ease; a curve without keys is left alone.
void SetFirstKey(Host::AnimationCurve& curve, float value) {
  if (curve.IsEmpty()) return;
  // A copy, taken before the removal, so the time and ease survive it.
  Host::Keyframe key = curve[0];
  key.value = value;
  curve.RemoveKey(0);
  curve.AddKey(key);
}

}  // namespace

void HideSettingsButtonClip::OnEnter() { GrandCentralDispatch::Command<UI::IHideSettingsButton>(); }

void ShowSettingsButtonClip::OnEnter() { GrandCentralDispatch::Command<UI::IShowSettingsButton>(); }

void InitializeCameraClip::Describe(Host::ComponentSchema<InitializeCameraClip>& s) {
  DescribeClip(s);
  s.Field("mainCamera", &InitializeCameraClip::mainCamera);
}

void InitializeCameraClip::OnEnter() {
  Host::CutscenePlayer* root = Player();
  // The game camera lives in "Cutscene - Common", out of reach of the cutscene scene's references.
  Host::Camera* camera = mainCamera ? mainCamera.Get() : Host::Camera::main();
  // A missing player, camera or shot leaves the authored keys as they are.
  if (!root || !camera) return;
  auto* shot = root->GetComponentInChildren<Host::CameraShot>(true);
  if (!shot) return;
  const Host::Vector3 position = camera->transform().localPosition;
  if (Host::AnimatedParameter* moves = shot->Parameter("position")) {
    // Curve 0 takes x, curve 1 y and curve 2 z. The bound of 3 keeps the index inside axes, and a
    // parameter with two curves gets only x and y.
    const float axes[] = {position.x, position.y, position.z};
    for (std::size_t i = 0; i < moves->curves.size() && i < 3; ++i) SetFirstKey(moves->curves[i], axes[i]);
  }
  // The shot's "fieldOfView" parameter receives the orthographic size here, not an angle, and only
  // its first curve is touched.
  if (Host::AnimatedParameter* size = shot->Parameter("fieldOfView"); size && !size->curves.empty())
    SetFirstKey(size->curves[0], camera->orthographicSize);
}

void BoundEventClip::Describe(Host::ComponentSchema<BoundEventClip>& s) {
  DescribeClip(s);
  s.Field("uEvent", &BoundEventClip::uEvent);
}

void BoundEventClip::OnEnter() {
  // An event without listeners is skipped.
  if (uEvent.Count() > 0) uEvent.Invoke();
}

void BoundEventActorClip::Describe(Host::ComponentSchema<BoundEventActorClip>& s) {
  DescribeClip(s);
  s.Field("uEvent", &BoundEventActorClip::uEvent);
}

void BoundEventActorClip::OnEnter() {
  if (uEvent.Count() > 0) uEvent.Invoke();
}

}  // namespace Velmora::CutsceneClips

HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::HideSettingsButtonClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::ShowSettingsButtonClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::InitializeCameraClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::BoundEventClip)
HOST_REGISTER_COMPONENT(Velmora::CutsceneClips::BoundEventActorClip)
