/*
 * Forwards one piece name through the dispatch to whatever handles the world dim; a wrong
 * parameter count is logged and nothing is sent.
 */
#include "commands/SequencerCommandSemdPuzzlePieceBehindDim.h"

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;
using Velmora::Tutorial::ISendPuzzlePieceBehindWorldDim;

void SequencerCommandSemdPuzzlePieceBehindDim::Start() {
  Stop();
  if (ParameterCount() < 1) {
    LogError("Too few parameters. Expected: {0}(string pieceName)", SequencerCommandName());
  } else if (ParameterCount() > 1) {
    LogError("Too many parameters. Expected: {0}(string pieceName)", SequencerCommandName());
  } else {
    // The name goes out unchecked: neither an empty nor an unknown name is caught here.
    GrandCentralDispatch::Command<ISendPuzzlePieceBehindWorldDim, std::string>(GetParameter(0));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandSemdPuzzlePieceBehindDim)
