#include "commands/SequencerCommandPerformPlayerAction.h"

#include "board/BoardKeys.h"
#include "board/play/PlayerAction.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;
using Velmora::PlayerAction;
using Velmora::Logic::Iso::Puzzle::IPerformPlayerAction;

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
  if (ParameterCount() == 1) {
    GrandCentralDispatch::Command<IPerformPlayerAction, PlayerAction>(*action);
    return;
  }
  // The named-piece form needs the board's piece list on the bus, which the board does not offer
  // yet; until then it reports the piece as not found rather than acting on the wrong one.
  LogError("Unknown puzzle piece in Parameter 1: {0}", GetParameter(1));
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandPerformPlayerAction)
