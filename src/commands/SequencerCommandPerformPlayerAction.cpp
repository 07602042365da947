/*
 * Performs a player action from a dialogue sequence, with or without a named puzzle piece. Start
 * turns the first parameter into a PlayerAction, looks the second up among the board's pieces, and
 * sends IPerformPlayerAction. Each call ends in either one logged error or one command.
 */
#include "commands/SequencerCommandPerformPlayerAction.h"

#include "board/BoardKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "board/play/PlayerAction.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;
using Velmora::PlayerAction;
using Velmora::Logic::Iso::IsoPolyomino;
using Velmora::Logic::Iso::Puzzle::IPerformPlayerAction;
using Velmora::Logic::Iso::Puzzle::IPuzzlePieces;

void SequencerCommandPerformPlayerAction::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Expected: {0}(string actionToPerform, string puzzlePiece = null)", SequencerCommandName());
    return;
  }
  if (ParameterCount() > 2) {
    LogError("Too many parameters. Expected: {0}(string actionToPerform, string puzzlePiece = null)", SequencerCommandName());
    return;
  }
  const auto action = GetEnumValueFromString<PlayerAction>(GetParameter(0));
  if (!action) {
    LogError("Undefined PlayerAction in parameter 0: {0}", GetParameter(0));
    return;
  }
  // Without a piece name the command goes out with the action alone, a different signature from
  // the two-argument form at the end.
  if (ParameterCount() == 1) {
    GrandCentralDispatch::Command<IPerformPlayerAction, PlayerAction>(*action);
    return;
  }
  // The board's puzzle pieces, environment pieces excluded; the last of that exact name wins.
  const std::string pieceName = GetParameter(1);
  // Asking first turns the absence of a board into a logged error, before the request below is
  // made.
  if (!GrandCentralDispatch::IsRequestRegistered<IPuzzlePieces, std::vector<IsoPolyomino*>>()) {
    LogError("No board answers for its puzzle pieces; {0}({1}) does nothing.", SequencerCommandName(), GetParameters());
    return;
  }
  IsoPolyomino* piece = nullptr;
  // The loop has no early exit: with pieces named A, B, A, a search for A ends on the third. Null
  // entries are skipped.
  for (IsoPolyomino* candidate : GrandCentralDispatch::Request<IPuzzlePieces, std::vector<IsoPolyomino*>>())
    if (candidate && candidate->name() == pieceName) piece = candidate;
  // An empty second parameter also gets here unless a piece has an empty name; it does not fall
  // back to the form without a piece.
  if (!piece) {
    LogError("Unknown puzzle piece in Parameter 1: {0}", pieceName);
    return;
  }
  GrandCentralDispatch::Command<IPerformPlayerAction, PlayerAction, IsoPolyomino*>(*action, piece);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandPerformPlayerAction)
