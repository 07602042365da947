// The level scripts' shared steps.
#include "puzzle/levels/LevelScriptSteps.h"

#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "dialogue/SpeechBubbleDirection.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Puzzle::LevelScriptSteps {

using Bus = GrandCentralDispatch;

namespace {
// The parameter types are part of the handler lookup, so type_identity_t keeps them from being
// deduced: each call spells them out, and the check and the command use the same list. It also
// lets a call pass {} for a vector.
template <class T, class... P>
void CommandIfHeard(std::type_identity_t<P>... params) {
  if (Bus::IsCommandRegistered<T, P...>()) Bus::Command<T, P...>(params...);
}
}  // namespace

void HideHudForDialogue() {
  // The three commands are checked one by one, so a missing handler skips only its own step.
  CommandIfHeard<UI::IHidePuzzlePieceShelf, bool>(false);
  CommandIfHeard<UI::IHideClues, bool>(true);
  CommandIfHeard<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(Dialogue::DialogueUIType::Standard);
}

void ShowHudForWorking() {
  CommandIfHeard<UI::IShowPuzzlePieceShelf, std::vector<std::string>, bool>({}, true);
  CommandIfHeard<UI::IShowClues, int, bool>(1, true);
  CommandIfHeard<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(Dialogue::DialogueUIType::SpeechBubble);
  CommandIfHeard<Dialogue::ISetSpeechBubbleDirection, Dialogue::SpeechBubbleDirection>(Dialogue::SpeechBubbleDirection::Left);
}

void StartConversationOn(const std::string& title, Dialogue::PuzzleActor* actor) {
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  // Without a dialogue runtime the request is dropped, not kept for later.
  if (!runtime) return;
  // Stays empty when there is no actor; the conversation starts all the same.
  Host::Handle<Host::Transform> transform;
  // The transform lives as long as its object: the handle shares the object's life.
  if (actor) transform = Host::Handle<Host::Transform>(std::shared_ptr<Host::Transform>(actor->gameObject()->shared_from_this(), &actor->transform()));
  runtime->StartConversation(title, transform);
}

void StopRunningConversation() {
  if (Host::DialogueManager* runtime = Host::DialogueManager::Current(); runtime && runtime->IsConversationActive())
    runtime->StopConversation();
}

void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable) {
  if (actor) actor->EnableTap(enable);
}

void FadeSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha, float seconds) {
  // Handles of destroyed sprites read null and are passed over, here and in the two functions
  // below.
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get()) Host::Tweens::Fade(*sprite, alpha, seconds);
}

void FadeOutSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float seconds) {
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get()) {
      // Must come before the new Fade: an older tween would go on writing alpha against it, and a
      // Kill placed after it would end the new fade as well.
      Host::Tweens::Kill(sprite);
      // A sprite standing at 0.3 jumps to 1 first, so every sprite in the list fades over the same
      // range.
      sprite->color.a = 1;
      Host::Tweens::Fade(*sprite, 0, seconds);
    }
}

void SetAlpha(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha) {
  // Stops no tween: a fade still running on a sprite goes on changing its alpha afterwards.
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get()) sprite->color.a = alpha;
}

void PostSequencerMessage(const std::string& message) {
  if (Host::DialogueManager* runtime = Host::DialogueManager::Current()) runtime->SendSequencerMessage(message);
}

}  // namespace Velmora::Puzzle::LevelScriptSteps
