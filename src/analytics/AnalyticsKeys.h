// Bus markers of the game events whose one listener is the analytics manager. Empty types, used only as
// message keys. Story elements travel as pointers; a null StoryElement* means "none".
#pragma once

// IEndedDialogue, IFirstStartedPuzzle and ICompletedPuzzle live with the puzzle engine that raises them.
#include "puzzle/PuzzleReportKeys.h"
// ITriggeredHint and ITriggeredFeedback are raised by the dialogue bridge, which sits below us.
#include "dialogue/DialogueKeys.h"

namespace Velmora {

// Broadcast<IBeganCutscene, Cutscene::Cutscene*>: the cutscene controller starts playing a cutscene.
struct IBeganCutscene {};

// Broadcast<ISkippedCutscene, Cutscene::Cutscene*>: a cutscene was skipped (nothing raises it yet).
struct ISkippedCutscene {};

// Broadcast<ITriggeredHint, std::string> / <ITriggeredFeedback, std::string>: a shown dialogue line
// carried this hint or feedback id.
using Dialogue::ITriggeredHint;
using Dialogue::ITriggeredFeedback;

// Broadcast<IEnteredMainMenu, Story::StoryElement*>: the main menu opened, coming from that element
// (null at start-up).
struct IEnteredMainMenu {};

// Broadcast<IPurchasedHint, std::string, std::string>: a clue was taken in the hint window (hint id,
// target id; an empty target for none).
struct IPurchasedHint {};

}  // namespace Velmora
