// The win screen a story puzzle opens once it is solved (or after its post-puzzle dialogue): the
// victory sound with the music ducked under it, the message, sun rays and glows, the puppets sliding
// in, the puzzle's awareness items unlocked and revealed marble by marble, then the close button.
//
// Bus: handles Command<IOpenWinScreen> from wake to destruction; broadcasts IOpenedWinScreen before
// anything is shown and IWinScreenClosed as the close's last step; sends IHideSettingsButton.
// The close button stays disabled until the show routine has run to its end.
#pragma once

#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class GameObject;
class Image;
class Text;
}  // namespace Host

namespace Velmora::Puzzle {

class WinScreenMarbleController;
class WinScreenParticleEffectController;
class WinScreenPuppetController;

class WinScreenController : public Host::Component {
 public:
  static constexpr float ButtonFadeDuration = 0.5f;
  static constexpr float GlowAlpha = 0.8f;
  // Background and puppets on a 4:3 screen.
  static constexpr float FourByThreeScale = 0.8f;

  Host::Handle<WinScreenPuppetController> puppetController;
  Host::Handle<WinScreenMarbleController> marbleController;
  Host::Handle<WinScreenParticleEffectController> particleEffectController;
  Host::Handle<Host::AnimatedElement> winScreenUIElement;
  float revealAnimDuration = 0.5f;
  Host::Handle<Host::GameObject> background;
  Host::Handle<Host::Image> upperGlow;
  Host::Handle<Host::Image> lowerGlow;
  Host::Handle<Host::Text> winScreenMessage;
  Host::Handle<Host::AnimatedButton> closeButton;
  Host::Handle<Host::Image> closeButtonBackground;
  Host::Handle<Host::Text> closeButtonText;
  std::string unlockedBonusChapterMessage = "Bonus chapter unlocked!";
  std::string replayMessage = "You're a master puzzler!";
  std::string victorySoundEffect = "Nalweh's Victory";

  static void Describe(Host::ComponentSchema<WinScreenController>& s);

  void Awake() override;
  void OnDestroy() override;

  void ShowWinScreen();
  void CloseWinScreen();

 private:
  void InitializeWinScreen();
  void SetMessage();
  Host::Routine ShowRoutine();
  void FadeGlow(Host::Image* glow, float alpha, bool deactivateWhenDone);

  bool registered_ = false;
};

}  // namespace Velmora::Puzzle
