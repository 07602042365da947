// What the chapter-5 scripts ask of the puzzle screen, the dialogue runtime and the protagonist.
// Every command goes out only when its handler is heard, so a scene without HUD or dialogue stage
// simply skips it.
#pragma once

#include <string>
#include <type_traits>

#include "framework/GrandCentralDispatch.h"

namespace Velmora::Dialogue {
class PuzzleActor;
enum class DialogueUIType;
}  // namespace Velmora::Dialogue

namespace Velmora::Puzzle::Puzzle5Staging {

template <class T, class... P>
void CommandIfHeard(std::type_identity_t<P>... params) {
  if (GrandCentralDispatch::IsCommandRegistered<T, P...>()) GrandCentralDispatch::Command<T, P...>(params...);
}

void HideShelfAndClues();
// Every piece on the shelf; the player may hide it.
void ShowWholeShelf();
// Clue 1, with every clue.
void ShowFirstClue();
void SetActiveDialogueUI(Dialogue::DialogueUIType type);
void UseSpeechBubbles();
void EnableActorTap(Dialogue::PuzzleActor* actor, bool enable);
// The protagonist's body shown over `fadeSeconds` (0: at once), playing its pose looped, no limit.
void ShowProtagonist(Dialogue::PuzzleActor* actor, const std::string& skeleton, const std::string& pose, float fadeSeconds);
// With the actor's transform as actor, no conversant, from the first entry; nothing without a runtime.
void StartConversation(const std::string& title, Dialogue::PuzzleActor* actor);
void StopConversation();

}  // namespace Velmora::Puzzle::Puzzle5Staging
