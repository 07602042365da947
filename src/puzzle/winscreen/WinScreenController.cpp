// The win screen: opening, the show routine and closing.
#include "puzzle/winscreen/WinScreenController.h"

#include <algorithm>

#include "framework/GrandCentralDispatch.h"
#include "host/audio/MusicDucking.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "puzzle/WinScreenConfig.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "puzzle/winscreen/WinScreenMarbleController.h"
#include "puzzle/winscreen/WinScreenParticleEffectController.h"
#include "puzzle/winscreen/WinScreenPuppetController.h"
#include "puzzle/winscreen/WinScreenSources.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

void WinScreenController::Describe(Host::ComponentSchema<WinScreenController>& s) {
  s.Field("puppetController", &WinScreenController::puppetController)
      .Field("marbleController", &WinScreenController::marbleController)
      .Field("particleEffectController", &WinScreenController::particleEffectController)
      .Field("winScreenUIElement", &WinScreenController::winScreenUIElement)
      .Field("revealAnimDuration", &WinScreenController::revealAnimDuration)
      .Field("background", &WinScreenController::background)
      .Field("upperGlow", &WinScreenController::upperGlow)
      .Field("lowerGlow", &WinScreenController::lowerGlow)
      .Field("winScreenMessage", &WinScreenController::winScreenMessage)
      .Field("closeButton", &WinScreenController::closeButton)
      .Field("closeButtonBackground", &WinScreenController::closeButtonBackground)
      .Field("closeButtonText", &WinScreenController::closeButtonText)
      .Field("unlockedBonusChapterMessage", &WinScreenController::unlockedBonusChapterMessage)
      .Field("replayMessage", &WinScreenController::replayMessage)
      .Field("victorySoundEffect", &WinScreenController::victorySoundEffect)
      .Method("CloseWinScreen", &WinScreenController::CloseWinScreen);
}

// The 4:3 test runs once, here, so a screen whose aspect changes later keeps the scale it woke
// with. z stays 1, so only width and height shrink.
void WinScreenController::Awake() {
  if (WinScreenPuppetController::IsFourByThree()) {
    const Host::Vector3 scale(FourByThreeScale, FourByThreeScale, 1);
    if (Host::GameObject* back = background.Get()) back->transform().localScale = scale;
    if (WinScreenPuppetController* puppets = puppetController.Get()) puppets->transform().localScale = scale;
  }
  // From here the command can start ShowWinScreen on this object, so registered_ is set to make
  // OnDestroy take the handler away again.
  Bus::RegisterCommand<IOpenWinScreen>({this, &WinScreenController::ShowWinScreen});
  registered_ = true;
}

// Deregistering names only the command type, not the handler. The flag therefore keeps an instance
// that never registered from removing a handler it did not put there, and makes a second call do
// nothing.
void WinScreenController::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IOpenWinScreen>();
}

// Everything up to StartCoroutine happens within the call; the animations and unlocks then run on
// over later frames in ShowRoutine.
void WinScreenController::ShowWinScreen() {
  // The settings button is optional here: with no handler registered the command is skipped and
  // the win screen opens all the same.
  if (Bus::IsCommandRegistered<UI::IHideSettingsButton>()) Bus::Command<UI::IHideSettingsButton>();
  Bus::Broadcast<IOpenedWinScreen>();
  // Must come before ShowRoutine starts: the message and the marbles' start state are read from
  // the save's unlocked ids, and the routine adds to those ids.
  InitializeWinScreen();
  if (Host::Text* message = winScreenMessage.Get()) Host::Log::InfoFormat("Win screen opened: {0}", message->text);
  StartCoroutine(ShowRoutine());
  Host::MusicDucking::DuckFor(Host::SoundGroups::Play(victorySoundEffect, 1));
}

void WinScreenController::InitializeWinScreen() {
  // Disabled first, so the player cannot close the screen while the show routine is still
  // revealing things; the routine's end enables it again.
  if (Host::AnimatedButton* button = closeButton.Get()) button->DisableButton();
  SetMessage();
  if (WinScreenMarbleController* marbles = marbleController.Get()) marbles->InitializeMarbles();
  const WinScreenConfig* config = WinScreenSources::CurrentConfig();
  if (WinScreenPuppetController* puppets = puppetController.Get(); puppets && config) puppets->SetPuppets(config->puppetconfigs);
}

// Compares the puzzle's item ids with the saved ones. If the puzzle unlocks A and B and the save
// holds only A, B is not found and the bonus message is chosen; if both are saved, or the puzzle
// lists none, the replay message stays.
void WinScreenController::SetMessage() {
  Host::Text* message = winScreenMessage.Get();
  if (!message) return;
  // Chosen before the show routine unlocks anything: it tells whether this opening unlocks something new.
  message->text = replayMessage;
  const WinScreenConfig* config = WinScreenSources::CurrentConfig();
  // A null list counts as nothing unlocked, so the first id the puzzle lists already selects the
  // bonus message.
  const std::vector<std::string>* unlocked = WinScreenSources::UnlockedBonusItemIDs();
  if (!config) return;
  for (const std::string& nameID : config->tolvennFactsUnlocked)
    if (!unlocked || std::find(unlocked->begin(), unlocked->end(), nameID) == unlocked->end()) {
      message->text = unlockedBonusChapterMessage;
      return;
    }
}

// Rays, glows and panel start together and are not waited for. The puppets' slide and then the
// marble reveals are each yielded, so the next step begins only when the one before has finished.
// A missing part is skipped without stopping the rest.
Host::Routine WinScreenController::ShowRoutine() {
  if (WinScreenParticleEffectController* rays = particleEffectController.Get()) rays->Show(revealAnimDuration);
  FadeGlow(upperGlow.Get(), GlowAlpha, false);
  FadeGlow(lowerGlow.Get(), GlowAlpha, false);
  if (Host::AnimatedElement* panel = winScreenUIElement.Get()) panel->Show();
  if (WinScreenPuppetController* puppets = puppetController.Get()) co_yield puppets->ShowPuppets();
  // Looked up after the slide rather than before it, so no pointer into the puzzle is held across
  // those frames. The id list is then passed by value, which gives the marble routine its own copy
  // while it runs.
  const WinScreenConfig* config = WinScreenSources::CurrentConfig();
  if (WinScreenMarbleController* marbles = marbleController.Get(); marbles && config)
    co_yield marbles->UnlockBonusItemsAndRevealMarbles(config->tolvennFactsUnlocked);
  if (Host::Image* back = closeButtonBackground.Get()) Host::Tweens::Fade(*back, 1, ButtonFadeDuration);
  if (Host::Text* label = closeButtonText.Get()) {
    // The label's fade carries the enabling, so the button reacts only once it is fully visible.
    // The lambda keeps a handle, not a pointer, because the button may be gone when the fade ends.
    Host::Tweens::Fade(*label, 1, ButtonFadeDuration).OnComplete([button = closeButton] {
      if (Host::AnimatedButton* b = button.Get()) b->EnableButton();
    });
  } else if (Host::AnimatedButton* button = closeButton.Get()) {
    button->EnableButton();
  }
}

// Starts the slide and fades out without waiting for them, so listeners get IWinScreenClosed while
// the puppets and glows are still moving. Disabling the button first keeps a second press from
// running the close twice.
void WinScreenController::CloseWinScreen() {
  if (Host::AnimatedButton* button = closeButton.Get()) button->DisableButton();
  if (WinScreenPuppetController* puppets = puppetController.Get()) StartCoroutine(puppets->HidePuppets());
  if (WinScreenParticleEffectController* rays = particleEffectController.Get()) rays->Hide();
  FadeGlow(upperGlow.Get(), 0, true);
  FadeGlow(lowerGlow.Get(), 0, true);
  if (Host::AnimatedElement* panel = winScreenUIElement.Get()) panel->Hide();
  Host::Log::Info("Win screen closed");
  Bus::Broadcast<IWinScreenClosed>();
}

// Used both ways: the show passes GlowAlpha and false, the close passes 0 and true. Both take
// revealAnimDuration.
void WinScreenController::FadeGlow(Host::Image* glow, float alpha, bool deactivateWhenDone) {
  if (!glow) return;
  // An earlier close may have left the object inactive, so it is switched on before the fade in.
  if (!deactivateWhenDone) glow->gameObject()->SetActive(true);
  auto fade = Host::Tweens::Fade(*glow, alpha, revealAnimDuration);
  // Switched off only when the fade is done, since doing it sooner would cut the fade short. The
  // handle covers an image destroyed in the meantime.
  if (deactivateWhenDone)
    fade.OnComplete([target = Host::Handle<Host::Image>(glow)] {
      if (Host::Image* image = target.Get()) image->gameObject()->SetActive(false);
    });
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::WinScreenController)
