// The tutorial scene's staging component: the scene objects the tutorial controller and its custom
// actions use (camera settings, environment dimmer, the highlight sorting layers) and two pieces of
// staging: the compass (four letters revealed and hidden with a fade and a short rise, reporting
// "FinishedCompassReveal" / "FinishedCompassHide" in unscaled time) and the actor help (a bobbing
// thought bubble over one character; a tap on either character posts the help's message). Live
// instances are listed in InstancesTracker<EmbeddedTutorialController>.
#pragma once

#include <string>
#include <vector>

#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {
class GameObject;
class Sprite;
class Transform;
}  // namespace Host

namespace Velmora::Puzzle {
class PuzzleCameraSettings;
}

namespace Velmora::Tutorial {

class TutorialActor;

class EmbeddedTutorialController : public Host::Component {
 public:
  static constexpr float CompassFadeTime = 1;  // seconds
  static constexpr float CompassMoveTime = 1;
  static constexpr float CompassHideTime = 1;
  static constexpr float BubbleBob = 0.1f;  // local units up and back, 1 s each way

  Host::Handle<Host::Sprite> northCompassSprite;
  Host::Handle<Host::Sprite> southCompassSprite;
  Host::Handle<Host::Sprite> eastCompassSprite;
  Host::Handle<Host::Sprite> westCompassSprite;
  float compassParentDisplacement = 0.15f;  // local units each letter's parent rises on a reveal
  Host::Handle<Host::GameObject> nalwehThoughtBubble;
  Host::Handle<Host::GameObject> torvesaThoughtBubble;
  Host::Handle<Host::GameObject> environmentDimmer;
  std::string antTileHighlightLayer;
  std::string antIconHighlightLayer;
  Host::Handle<Puzzle::PuzzleCameraSettings> cameraSettings;

  static void Describe(Host::ComponentSchema<EmbeddedTutorialController>& s);

  void Awake() override;
  void OnDestroy() override;

  bool CompassIsVisible() const { return compassIsVisible_; }
  void AnimateCompassReveal();
  void AnimateCompassHide(bool spritesOnly);
  void InstantlyRevealCompass();
  void InstantlyHideCompass();

  void TriggerActorHelp(TutorialActor* nalwehActor, TutorialActor* torvesaActor, std::string messageOnTap,
                        const std::string& actorName);
  void CancelActorHelp(TutorialActor* nalwehActor, TutorialActor* torvesaActor);
  const std::string& ActorHelpMessage() const { return _actorHelpSeqMsg; }

 private:
  void OnActorTap();
  Host::Routine PostAfterUnscaled(float seconds, std::string message);
  // Tweens the local y by dy, relative to wherever it is while the tween runs (letters sharing a
  // parent move it once each).
  static void MoveLocalYBy(Host::Transform& transform, float dy, float duration, float delay);

  std::vector<Host::Handle<Host::Sprite>> _compassSprites;  // north, south, east, west
  std::string _actorHelpSeqMsg;
  bool compassIsVisible_ = false;
};

}  // namespace Velmora::Tutorial
