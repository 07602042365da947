// The level scripts' requests to the puzzle screen, the dialogue runtime and the scene.
#include "puzzle/levels/LevelStaging.h"

#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "framework/Direction.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "ui/tutorial/TutorialKeys.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Puzzle::LevelStaging {

using Bus = GrandCentralDispatch;

void HideShelfAndClues() {
  CommandIfHeard<UI::IHidePuzzlePieceShelf, bool>(false);
  CommandIfHeard<UI::IHideClues, bool>(true);
}

void ShowWholeShelf() { CommandIfHeard<UI::IShowPuzzlePieceShelf, std::vector<Logic::Iso::IsoPolyomino*>, bool>({}, true); }

void ShowFirstClue() { CommandIfHeard<UI::IShowClues, int, bool>(1, true); }

void UseSpeechBubblesToTheLeft() {
  SetActiveDialogueUI(Dialogue::DialogueUIType::SpeechBubble);
  CommandIfHeard<Dialogue::ISetSpeechBubbleDirection, Direction>(Direction::LEFT);
}

void SetActiveDialogueUI(Dialogue::DialogueUIType type) { CommandIfHeard<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(type); }

void EnablePieceTouch(bool enable) { Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(enable); }

void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable) {
  if (actor) CommandIfHeard<Tutorial::IEnableActorTap, std::string, bool>(actor->actorName, enable);
}

void StartConversation(const std::string& title, Dialogue::PuzzleActor* actor) {
  auto* runtime = Host::DialogueManager::Current();
  if (!runtime || title.empty()) return;
  Host::Handle<Host::Transform> transform;
  // An aliasing handle: it reads empty once the actor's object is gone.
  if (actor)
    transform = Host::Handle<Host::Transform>(std::shared_ptr<Host::Transform>(actor->gameObject()->shared_from_this(), &actor->transform()));
  runtime->StartConversation(title, transform);
}

void StopConversation() {
  if (auto* runtime = Host::DialogueManager::Current()) runtime->StopConversation();
}

void PostSequencerMessage(const std::string& message) {
  if (auto* runtime = Host::DialogueManager::Current()) runtime->SendSequencerMessage(message);
}

std::vector<Host::Sprite*> SpritesUnder(Host::GameObject* root) {
  return root ? root->GetComponentsInChildren<Host::Sprite>(true) : std::vector<Host::Sprite*>{};
}

void SetAlpha(Host::Sprite& sprite, float alpha) { sprite.color.a = alpha; }

}  // namespace Velmora::Puzzle::LevelStaging
