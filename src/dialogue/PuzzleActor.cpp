#include "dialogue/PuzzleActor.h"

#include <vector>

#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"

// Only the keys of two broadcasts: both folders stand above this one.
namespace Velmora::Puzzle {
class PuzzleEngine;
}
namespace Velmora::Puzzle::Hints {
struct IHintModeEnabled;
}

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

void PuzzleActor::Describe(Host::ComponentSchema<PuzzleActor>& s) {
  s.Field("actorName", &PuzzleActor::actorName)
      .Field("attachHint", &PuzzleActor::attachHint)
      .Field("hintIndicatorPos", &PuzzleActor::hintIndicatorPos);
}

PuzzleActorSkeletalAnimationController* PuzzleActor::Animations() const { return _animations.Get(); }

void PuzzleActor::Awake() {
  _animations = Host::Handle<PuzzleActorSkeletalAnimationController>(GetComponent<PuzzleActorSkeletalAnimationController>());
  // An actor built without a gesture layer (a content check, a tool) takes no taps.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) {
    _tapHandler = Input::GestureFactory::CompositeSingleTap2D({this, &PuzzleActor::HandleTap});
    _tapHandler->SetColliders(gameObject()->GetComponentsInChildren<Host::Collider2D>());
  }
  tapEnabled_ = true;
  Bus::RegisterBroadcastListener<Puzzle::Hints::IHintModeEnabled, bool>({this, &PuzzleActor::OnHintModeEnabled});
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PuzzleActor::OnGameStateEvent});
  listening_ = true;
  InstancesTracker<PuzzleActor>::Register(this);
}

// Mended: the tap handler stayed with the shared recognizer until the next engine switch, so a tap
// on where a destroyed actor stood still ran its action; it goes with its actor now.
void PuzzleActor::OnDestroy() {
  InstancesTracker<PuzzleActor>::Deregister(this);
  if (listening_) {
    listening_ = false;
    Bus::DeregisterBroadcastListener<Puzzle::Hints::IHintModeEnabled, bool>({this, &PuzzleActor::OnHintModeEnabled});
    Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &PuzzleActor::OnGameStateEvent});
  }
  if (_tapHandler) _tapHandler->Disable();
  _tapHandler.reset();
  _onTap = {};
}

void PuzzleActor::EnableTap(bool enable) {
  tapEnabled_ = enable;
  if (!_tapHandler) return;
  if (enable) {
    if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SingleTapGestureRecognizer*>()) _tapHandler->Enable();
  } else {
    _tapHandler->Disable();
  }
}

void PuzzleActor::RegisterTapCallback(Host::Action onTap) {
  if (_onTap) Host::Log::Error("Tap callback already registered with PuzzleActor");
  _onTap = std::move(onTap);
}

void PuzzleActor::ClearTapCalback() { _onTap = {}; }

void PuzzleActor::HandleTap(Input::SingleTapGestureRecognizer*, Input::HGesture gesture) {
  if (gesture.state == Input::GestureState::ENDED) Tap();
}

void PuzzleActor::Tap() {
  if (!tapEnabled_ || !_onTap) return;
  // A copy: the action may clear or replace itself, or destroy this actor.
  Host::Action onTap = _onTap;
  onTap();
}

void PuzzleActor::OnHintModeEnabled(bool enabled) { EnableTap(!enabled); }

// Mended: an actor object without an animation controller has nothing to freeze.
void PuzzleActor::OnGameStateEvent(GameState state) {
  PuzzleActorSkeletalAnimationController* animations = Animations();
  if (!animations) return;
  if (state == GameState::Pause) animations->Pause();
  else if (state == GameState::Resume) animations->Resume();
}

}  // namespace Velmora::Dialogue

HOST_REGISTER_COMPONENT(Velmora::Dialogue::PuzzleActor)
