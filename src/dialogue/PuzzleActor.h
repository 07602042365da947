// A character standing in a puzzle scene, found by its dialogue actor name among the live actors
// (InstancesTracker<PuzzleActor>, from wake to destruction, in the order they woke).
//
// It can be tapped, when a script registers an action and enables the tap; its tap is off while
// hint mode is on and back on when hint mode ends (whatever a script had set before). While the
// puzzle engine is paused its animation controller freezes the body on show.
//
// Scene fields: "actorName", "attachHint" (read by nothing), "hintIndicatorPos" (the object whose
// world position a hint indicator points at). The tap hits the 2D colliders of the object and its
// active descendants, in hierarchy order. A derived actor runs the base Awake and OnDestroy first.
#pragma once

#include <memory>
#include <string>

#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "framework/GameState.h"
#include "host/core/Delegate.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "input/CompositeGestureHandler2D.h"
#include "input/HGesture.h"
#include "input/SingleTapGestureRecognizer.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class PuzzleActor : public Host::Component {
 public:
  std::string actorName;
  bool attachHint = false;
  Host::Handle<Host::GameObject> hintIndicatorPos;

  static void Describe(Host::ComponentSchema<PuzzleActor>& s);

  // The controller on the same object, taken at wake; null when the object has none.
  PuzzleActorSkeletalAnimationController* Animations() const;
  bool IsTapEnabled() const { return tapEnabled_; }
  bool HasTapCallback() const { return static_cast<bool>(_onTap); }

  // Switches the tap handler on or off; nothing without a gesture layer.
  void EnableTap(bool enable);
  // A second action replaces the first, with an error.
  void RegisterTapCallback(Host::Action onTap);
  void ClearTapCalback();
  // What a finished tap on the actor does: the action runs while the tap is enabled.
  void Tap();

  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleTap(Input::SingleTapGestureRecognizer* recognizer, Input::HGesture gesture);
  void OnHintModeEnabled(bool enabled);
  void OnGameStateEvent(GameState state);

  Host::Handle<PuzzleActorSkeletalAnimationController> _animations;
  std::shared_ptr<Input::CompositeGestureHandler2D<Input::SingleTapGestureRecognizer>> _tapHandler;
  Host::Action _onTap;
  bool tapEnabled_ = false;
  bool listening_ = false;
};

}  // namespace Velmora::Dialogue
