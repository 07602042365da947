/*
 * Gives the shared static Inst declared in the header its storage.
 */
#include "puzzle/DummyCustomPuzzleController.h"

namespace Velmora::Puzzle {

DummyCustomPuzzleController DummyCustomPuzzleController::Inst;

}  // namespace Velmora::Puzzle
