/*
 * Turns the requests of the chapter-5 scripts into bus commands, animation starts and calls to the
 * dialogue runtime. Shelf, clue, dialogue UI and actor tap requests pass through CommandIfHeard,
 * while conversations go straight to the current DialogueManager. The functions keep no state of
 * their own, and a null actor or absent runtime is tolerated.
 */
#include "puzzle/levels/Puzzle5Staging.h"

#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "tutorial/TutorialKeys.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Puzzle::Puzzle5Staging {

void HideShelfAndClues() {
  CommandIfHeard<UI::IHidePuzzlePieceShelf, bool>(false);
  CommandIfHeard<UI::IHideClues, bool>(true);
}

// CommandIfHeard cannot deduce its message types, so they are spelled out; this also lets the bare
// {} become an empty vector.
void ShowWholeShelf() { CommandIfHeard<UI::IShowPuzzlePieceShelf, std::vector<Logic::Iso::IsoPolyomino*>, bool>({}, true); }

void ShowFirstClue() { CommandIfHeard<UI::IShowClues, int, bool>(1, true); }

void SetActiveDialogueUI(Dialogue::DialogueUIType type) { CommandIfHeard<Dialogue::ISetActiveDialogueUI, Dialogue::DialogueUIType>(type); }

void UseSpeechBubbles() { SetActiveDialogueUI(Dialogue::DialogueUIType::SpeechBubble); }

// The command identifies the actor by name, not by pointer.
void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable) {
  if (actor) CommandIfHeard<Tutorial::IEnableActorTap, std::string, bool>(actor->actorName, enable);
}

void ShowProtagonist(Dialogue::PuzzleActor* actor, const std::string& skeleton, const std::string& pose, float /*fadeSeconds*/) {
  if (!actor) return;
  if (auto* animations = actor->Animations()) animations->StartAnimation(skeleton, pose, 0, true);
}

// An empty title starts nothing. A null actor does not prevent the conversation; it then starts
// with an empty transform handle.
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

}  // namespace Velmora::Puzzle::Puzzle5Staging
