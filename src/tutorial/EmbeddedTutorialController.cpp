/*
 * Plays the compass and actor-help staging and answers through sequencer messages. The four
 * compass methods share compassIsVisible_, which flips when an animation starts, not when it ends,
 * and makes a repeated reveal or hide leave the letters alone. The offsets they add to the
 * letters' parents are relative, so that guard also keeps a repeat from shifting the parents
 * twice. The actor help goes in pairs: TriggerActorHelp opens the taps and starts the bob,
 * CancelActorHelp takes both back.
 */
#include "tutorial/EmbeddedTutorialController.h"

#include <memory>

#include "framework/InstancesTracker.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "tutorial/TutorialActor.h"
#include "tutorial/Util.h"

namespace Velmora::Tutorial {

void EmbeddedTutorialController::Describe(Host::ComponentSchema<EmbeddedTutorialController>& s) {
  s.Field("northCompassSprite", &EmbeddedTutorialController::northCompassSprite);
  s.Field("southCompassSprite", &EmbeddedTutorialController::southCompassSprite);
  s.Field("eastCompassSprite", &EmbeddedTutorialController::eastCompassSprite);
  s.Field("westCompassSprite", &EmbeddedTutorialController::westCompassSprite);
  s.Field("compassParentDisplacement", &EmbeddedTutorialController::compassParentDisplacement);
  s.Field("nalwehThoughtBubble", &EmbeddedTutorialController::nalwehThoughtBubble);
  s.Field("torvesaThoughtBubble", &EmbeddedTutorialController::torvesaThoughtBubble);
  s.Field("environmentDimmer", &EmbeddedTutorialController::environmentDimmer);
  s.Field("antTileHighlightLayer", &EmbeddedTutorialController::antTileHighlightLayer);
  s.Field("antIconHighlightLayer", &EmbeddedTutorialController::antIconHighlightLayer);
  s.Field("cameraSettings", &EmbeddedTutorialController::cameraSettings);
}

void EmbeddedTutorialController::Awake() {
  InstancesTracker<EmbeddedTutorialController>::Register(this);
  // Both bubbles must start hidden, because TriggerActorHelp takes an active bubble to mean that
  // help is already running.
  if (nalwehThoughtBubble) nalwehThoughtBubble->SetActive(false);
  if (torvesaThoughtBubble) torvesaThoughtBubble->SetActive(false);
  _compassSprites = {northCompassSprite, southCompassSprite, eastCompassSprite, westCompassSprite};
}

void EmbeddedTutorialController::OnDestroy() { InstancesTracker<EmbeddedTutorialController>::Deregister(this); }

void EmbeddedTutorialController::MoveLocalYBy(Host::Transform& transform, float dy, float duration, float delay) {
  // The part of dy added so far, shared by the getter and the setter. Each step adds only the
  // difference: going from 0.05 to 0.08 adds 0.03. Two tweens on one parent therefore add up, two
  // letters at 0.15 giving 0.30, where absolute writes would overwrite each other.
  auto applied = std::make_shared<float>(0.0f);
  Host::Handle<Host::GameObject> owner(transform.gameObject());
  Host::Tweens::To<float>(
      [applied] { return *applied; },
      [applied, owner](const float& value) {
        // The tween may still step after the object is gone; the handle then tests false and
        // nothing is written.
        if (!owner) return;
        owner->transform().localPosition.y += value - *applied;
        *applied = value;
      },
      dy, duration)
      .SetDelay(delay)
      .SetTarget(&transform);
}

// The message is taken by value because the routine resumes long after the caller's argument has
// gone; a reference would dangle.
Host::Routine EmbeddedTutorialController::PostAfterUnscaled(float seconds, std::string message) {
  co_yield Host::Wait::RealSeconds(seconds);
  Util::SequencerMessage(message);
}

void EmbeddedTutorialController::AnimateCompassReveal() {
  if (compassIsVisible_) {
    // The message is posted even with nothing to animate, so a sequence waiting for it is not left
    // hanging.
    Util::SequencerMessage("FinishedCompassReveal");
    return;
  }
  for (const auto& letter : _compassSprites) {
    if (!letter) continue;
    letter->gameObject()->SetActive(true);
    letter->color = Host::Color{1, 1, 1, 0};
    Host::Tweens::Fade(*letter, 1, CompassFadeTime);
    if (Host::Transform* parent = letter->transform().parent())
      MoveLocalYBy(*parent, compassParentDisplacement, CompassMoveTime, CompassFadeTime);
  }
  // Each rise is delayed by the fade time, so the two run one after the other and the message
  // comes after 1 + 1 = 2 s.
  StartCoroutine(PostAfterUnscaled(CompassFadeTime + CompassMoveTime, "FinishedCompassReveal"));
  // Set while the animation is still running: a second reveal in those 2 s posts its message at
  // once.
  compassIsVisible_ = true;
}

void EmbeddedTutorialController::AnimateCompassHide(bool spritesOnly) {
  if (!compassIsVisible_) {
    Util::SequencerMessage("FinishedCompassHide");
    return;
  }
  for (const auto& letter : _compassSprites) {
    if (!letter) continue;
    Host::Tweens::Fade(*letter, 0, CompassHideTime);
    if (Host::Transform* parent = letter->transform().parent(); parent && !spritesOnly)
      MoveLocalYBy(*parent, -compassParentDisplacement, CompassHideTime, 0);
  }
  // Here the fade and the drop start together, so the wait is 1 s and not a sum.
  StartCoroutine(PostAfterUnscaled(CompassHideTime, "FinishedCompassHide"));
  compassIsVisible_ = false;
}

void EmbeddedTutorialController::InstantlyRevealCompass() {
  if (compassIsVisible_) return;
  for (const auto& letter : _compassSprites) {
    if (!letter) continue;
    letter->gameObject()->SetActive(true);
    // An animated hide leaves the letter active with alpha 0, so switching the object on would not
    // be enough to show it.
    letter->color = Host::Color::white();
    // The same offset per letter as in the animated reveal, so that either way of hiding can take
    // it back.
    if (Host::Transform* parent = letter->transform().parent()) parent->localPosition.y += compassParentDisplacement;
  }
  compassIsVisible_ = true;
}

void EmbeddedTutorialController::InstantlyHideCompass() {
  if (!compassIsVisible_) return;
  for (const auto& letter : _compassSprites) {
    if (!letter) continue;
    letter->gameObject()->SetActive(false);
    if (Host::Transform* parent = letter->transform().parent()) parent->localPosition.y -= compassParentDisplacement;
  }
  compassIsVisible_ = false;
}

void EmbeddedTutorialController::TriggerActorHelp(TutorialActor* nalwehActor, TutorialActor* torvesaActor,
                                                  std::string messageOnTap, const std::string& actorName) {
  // A repeated trigger only changes the message of the bubble already shown.
  _actorHelpSeqMsg = std::move(messageOnTap);
  for (const auto& bubble : {nalwehThoughtBubble, torvesaThoughtBubble})
    if (bubble && bubble->activeInHierarchy()) return;
  for (TutorialActor* actor : {nalwehActor, torvesaActor}) {
    if (!actor) continue;
    actor->RegisterTapCallback({this, &EmbeddedTutorialController::OnActorTap});
    actor->EnableTap(true);
  }
  // Any name other than "Nalweh", an empty one included, picks Torvesa's bubble.
  const Host::Handle<Host::GameObject>& bubble = actorName == "Nalweh" ? nalwehThoughtBubble : torvesaThoughtBubble;
  if (!bubble) return;
  bubble->SetActive(true);
  // The bob: a rise from where the bubble stands, as a yoyo without end.
  Host::Transform& t = bubble->transform();
  Host::Tweens::LocalMove(t, t.localPosition + Host::Vector3{0, BubbleBob, 0}, 1).SetLoops(-1, Host::LoopType::Yoyo);
}

// Pass the same actors as to TriggerActorHelp: they are not remembered, so one left out keeps its
// callback and stays open to taps.
void EmbeddedTutorialController::CancelActorHelp(TutorialActor* nalwehActor, TutorialActor* torvesaActor) {
  for (TutorialActor* actor : {nalwehActor, torvesaActor}) {
    if (!actor) continue;
    actor->ClearTapCalback();
    actor->EnableTap(false);
  }
  // With neither bubble showing, the choice falls on Torvesa's, which is then simply hidden again.
  const Host::Handle<Host::GameObject>& bubble =
      nalwehThoughtBubble && nalwehThoughtBubble->activeInHierarchy() ? nalwehThoughtBubble : torvesaThoughtBubble;
  if (!bubble) return;
  // Rewind has to come before Kill. Once the tween is gone the bubble would stay at its mid-bob
  // height, and the next help would bob from there.
  Host::Tweens::Rewind(&bubble->transform());
  Host::Tweens::Kill(&bubble->transform());
  bubble->SetActive(false);
}

// The message is read when the tap comes, so the latest trigger decides what is posted.
void EmbeddedTutorialController::OnActorTap() { Util::SequencerMessage(_actorHelpSeqMsg); }

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::EmbeddedTutorialController)
