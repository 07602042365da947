/*
 * Looks up the running puzzle's objects afresh on each call and caches nothing, so callers see the
 * current puzzle. The bus lookups test for registration before asking, and the engine comes from
 * EngineSwitcher instead.
 */
#include "hud/HudQueries.h"

#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "persistence/HintsState.h"
#include "persistence/StoryPuzzleState.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI::Hud {

using Bus = GrandCentralDispatch;

const Puzzle::PuzzleStoryElement* CurrentPuzzle() {
  if (!Bus::IsRequestRegistered<Puzzle::ICurrentPuzzle, Puzzle::PuzzleStoryElement*>()) return nullptr;
  return Bus::Request<Puzzle::ICurrentPuzzle, Puzzle::PuzzleStoryElement*>();
}

StoryPuzzleState* CurrentPuzzleState() {
  // The same key serves two requests, told apart by their result type, so each needs its own
  // registration check.
  if (!Bus::IsRequestRegistered<Puzzle::ICurrentPuzzle, StoryPuzzleState*>()) return nullptr;
  return Bus::Request<Puzzle::ICurrentPuzzle, StoryPuzzleState*>();
}

HintsState* CurrentHintsState() {
  StoryPuzzleState* state = CurrentPuzzleState();
  return state ? state->hintsState.get() : nullptr;
}

Puzzle::PuzzleEngine* CurrentPuzzleEngine() {
  return EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>().get();
}

const PrequelGameConfig* ActiveGameConfig() {
  if (!Bus::IsRequestRegistered<GameConfig>()) return nullptr;
  // The cast gives null when the registered configuration is of another type.
  return dynamic_cast<const PrequelGameConfig*>(Bus::Request<GameConfig>());
}

}  // namespace Velmora::UI::Hud
