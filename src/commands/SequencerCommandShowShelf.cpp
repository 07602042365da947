/*
 * Shows the piece shelf, either with every piece or with the ones the script names. Names are
 * first resolved to pieces by a request to the board, and the result goes to the shelf with the
 * flag for whether it can be hidden. Without a board to answer, the named form logs and leaves the
 * shelf alone.
 */
#include "commands/SequencerCommandShowShelf.h"

#include <vector>

#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ShelfKeys.h"

using Velmora::GrandCentralDispatch;
using Velmora::Logic::Iso::IsoPolyomino;
using Velmora::Logic::Iso::Puzzle::INamedPuzzlePieces;
using Velmora::UI::IShowPuzzlePieceShelf;
using Pieces = std::vector<IsoPolyomino*>;

void SequencerCommandShowShelf::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("ShowShelf: Too few parameters. Expected (bool canHideShelf {, string pieceName1, ...})");
    return;
  }
  // Unreadable text counts as false, so the shelf is then sent as one that cannot be hidden.
  const bool canHideShelf = GetParameterAsBool(0, false);
  if (ParameterCount() == 1) {
    // No list (empty): the shelf shows every piece of the puzzle.
    GrandCentralDispatch::Command<IShowPuzzlePieceShelf, Pieces, bool>({}, canHideShelf);
    return;
  }
  // Skips the flag in parameter 0: ShowShelf(true, A, B) gives the names A and B. At least two
  // parameters are present here, so the list is never empty.
  const std::vector<std::string> names(Parameters().begin() + 1, Parameters().end());
  // The check uses the same key, argument and result types as the request that follows; keep the
  // two in step.
  if (!GrandCentralDispatch::IsRequestRegistered<INamedPuzzlePieces, std::vector<std::string>, Pieces>()) {
    Host::Log::ErrorFormat("ShowShelf: No board answers for its puzzle pieces; ShowShelf({0}) does nothing.",
                           GetParameters());
    return;
  }
  // The shelf takes an empty list as every piece, so names of which none matches show them all.
  const Pieces pieces = GrandCentralDispatch::Request<INamedPuzzlePieces, std::vector<std::string>, Pieces>(names);
  GrandCentralDispatch::Command<IShowPuzzlePieceShelf, Pieces, bool>(pieces, canHideShelf);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandShowShelf)
