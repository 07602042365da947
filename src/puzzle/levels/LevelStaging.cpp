// The level scripts' requests to the puzzle screen, the dialogue runtime and the scene.
#include "puzzle/levels/LevelStaging.h"

#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "dialogue/SpeechBubbleDirection.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Puzzle::LevelStaging {

using Bus = GrandCentralDispatch;

void HideShelfAndClues() {
  CommandIfHeard<UI::IHidePuzzlePieceShelf, bool>(false);
  CommandIfHeard<UI::IHideClues, bool>(true);
}

// The empty list asks for every piece. The list's element type is part of the handler lookup, so
// changing it here addresses a different command.
void ShowWholeShelf() { CommandIfHeard<UI::IShowPuzzlePieceShelf, std::vector<Logic::Iso::IsoPolyomino*>, bool>({}, true); }

void ShowFirstClue() { CommandIfHeard<UI::IShowClues, int, bool>(1, true); }

void CenterPieceInShelf(const std::string& pieceName) { CommandIfHeard<UI::ICenterPieceInShelf, std::string>(pieceName); }

void UseSpeechBubblesToTheLeft() {
  // The panel type and the direction are separate commands; either one may find no handler while
  // the other still goes out.
  SetActiveDialogueUI(Dialogue::DialogueUIType::SpeechBubble);
  CommandIfHeard<Dialogue::ISetSpeechBubbleDirection, Dialogue::SpeechBubbleDirection>(Dialogue::SpeechBubbleDirection::Left);
}

void SetActiveDialogueUI(Dialogue::DialogueUIType type) { CommandIfHeard<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(type); }

// A broadcast has no single handler to look for, so it goes out without the check the commands
// get.
void EnablePieceTouch(bool enable) { Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(enable); }

void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable) {
  // Straight on the actor: the tutorial, above this folder, hears the by-name command.
  if (actor) actor->EnableTap(enable);
}

void StartConversation(const std::string& title, Dialogue::PuzzleActor* actor) {
  auto* runtime = Host::DialogueManager::Current();
  // An empty title counts as no conversation, so a script may pass one on without testing it.
  if (!runtime || title.empty()) return;
  // Without an actor this stays empty, and the conversation still starts.
  Host::Handle<Host::Transform> transform;
  // An aliasing handle: it reads empty once the actor's object is gone.
  if (actor)
    transform = Host::Handle<Host::Transform>(std::shared_ptr<Host::Transform>(actor->gameObject()->shared_from_this(), &actor->transform()));
  runtime->StartConversation(title, transform);
}

void StopConversation() {
  // Only a running conversation is stopped; with none active the call does nothing.
  if (auto* runtime = Host::DialogueManager::Current(); runtime && runtime->IsConversationActive()) runtime->StopConversation();
}

void ShowActorPose(Dialogue::PuzzleActor* actor, const std::string& skeleton, const std::string& pose, float fadeSeconds) {
  if (!actor) return;
  // An actor without an animation controller is left as it is.
  if (auto* animations = actor->Animations()) {
    animations->FadeIn(skeleton, fadeSeconds);
    // Called straight after FadeIn, with no wait for the fade to end. The 0 sets no time limit and
    // true makes the pose loop.
    animations->StartAnimation(skeleton, pose, 0, true);
  }
}

void PostSequencerMessage(const std::string& message) {
  if (auto* runtime = Host::DialogueManager::Current()) runtime->SendSequencerMessage(message);
}

void PostStateMessage(const std::string& message) {
  // The message keeps holding after this call, so a script must end it with the same text before a
  // later line is meant to wait for that state afresh.
  if (auto* runtime = Host::DialogueManager::Current()) runtime->sequencer().SendHoldingMessage(message);
}

void EndStateMessage(const std::string& message) {
  if (auto* runtime = Host::DialogueManager::Current()) runtime->sequencer().EndHoldingMessage(message);
}

std::vector<Host::Sprite*> SpritesUnder(Host::GameObject* root) {
  // A null root gives an empty list. The pointers are plain ones: a script that keeps them across
  // frames should store handles, as the list helpers below take.
  return root ? root->GetComponentsInChildren<Host::Sprite>(true) : std::vector<Host::Sprite*>{};
}

void SetAlpha(Host::Sprite& sprite, float alpha) { sprite.color.a = alpha; }

void SetAlpha(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha) {
  // Writes alpha once and leaves tweens running, so a fade in progress will change it again.
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get()) sprite->color.a = alpha;
}

void FadeSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float alpha, float seconds) {
  // Fades start from each sprite's present alpha: going to 1, a sprite at 0.5 and one at 0 both
  // arrive after the same seconds, at different speeds.
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get()) Host::Tweens::Fade(*sprite, alpha, seconds);
}

void FadeOutSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites, float seconds) {
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get()) {
      // The order matters: old tweens end first so that they can't write over the reset alpha, and
      // the new fade is created last so that this Kill doesn't reach it.
      Host::Tweens::Kill(sprite);
      sprite->color.a = 1;
      Host::Tweens::Fade(*sprite, 0, seconds);
    }
}

}  // namespace Velmora::Puzzle::LevelStaging
