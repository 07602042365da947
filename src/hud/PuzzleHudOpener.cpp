/*
 * Hides the HUD panels at wake and opens them through bus commands once the working phase begins.
 * Two broadcasts can lead there: the end of the pre-puzzle dialogue, or a puzzle start that
 * resumes a save already in the working phase. Both end in OpenHud, which talks to the shelf and
 * clues only by command and not through the panel handles.
 */
#include "hud/PuzzleHudOpener.h"

#include <string>
#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "framework/GrandCentralDispatch.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "puzzle/PuzzleKeys.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

void PuzzleHudOpener::Describe(Host::ComponentSchema<PuzzleHudOpener>& s) {
  s.Field("showOnWorkingPhase", &PuzzleHudOpener::showOnWorkingPhase)
      .Field("shelfPanel", &PuzzleHudOpener::shelfPanel)
      .Field("cluePanel", &PuzzleHudOpener::cluePanel)
      .Field("clueDecor", &PuzzleHudOpener::clueDecor);
}

void PuzzleHudOpener::Awake() {
  // A handle left unset is skipped, so a scene may lack some of these panels.
  for (Host::AnimatedElement* element : {shelfPanel.Get(), cluePanel.Get(), clueDecor.Get()})
    if (element) element->HideInstantly();
  Bus::RegisterBroadcastListener<Puzzle::IPrePuzzleDialogueEnded>({this, &PuzzleHudOpener::OnWorkingPhase});
  Bus::RegisterBroadcastListener<Puzzle::IStartCustomPuzzleController, Puzzle::PuzzleLoadMode, FlowState>({this, &PuzzleHudOpener::OnStarted});
  registered_ = true;
}

void PuzzleHudOpener::OnDestroy() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Puzzle::IPrePuzzleDialogueEnded>({this, &PuzzleHudOpener::OnWorkingPhase});
  Bus::DeregisterBroadcastListener<Puzzle::IStartCustomPuzzleController, Puzzle::PuzzleLoadMode, FlowState>({this, &PuzzleHudOpener::OnStarted});
}

// Both conditions are needed: starts in another mode or state do not open the HUD here and leave
// it to the dialogue's end.
void PuzzleHudOpener::OnStarted(Puzzle::PuzzleLoadMode mode, FlowState state) {
  // A resumed working phase does not raise IPrePuzzleDialogueEnded.
  if (mode == Puzzle::PuzzleLoadMode::FromSave && state == FlowState::PuzzleWorking) OpenHud();
}

// Each command is sent only if something has registered for it, so a missing shelf or clue panel
// does not keep the other from opening.
void PuzzleHudOpener::OpenHud() {
  if (!showOnWorkingPhase) return;
  if (Bus::IsCommandRegistered<IEnableShelfInteraction, bool>()) Bus::Command<IEnableShelfInteraction, bool>(true);
  using Pieces = std::vector<Logic::Iso::IsoPolyomino*>;
  if (Bus::IsCommandRegistered<IShowPuzzlePieceShelf, Pieces, bool>()) Bus::Command<IShowPuzzlePieceShelf, Pieces, bool>({}, true);
  if (Bus::IsCommandRegistered<IShowClues, int, bool>()) Bus::Command<IShowClues, int, bool>(1, true);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::PuzzleHudOpener)
