/*
 * Turns a one-parameter script call into a bus command that carries the piece name to the shelf. A
 * wrong parameter count is logged and sends nothing.
 */
#include "commands/SequencerCommandUnhighlightShelfPiece.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ShelfKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightShelfPiece::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("UnhighlightShelfPiece: Too few parameters. Expected (string pieceName)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("UnhighlightShelfPiece: More parameters than expected ({0})", GetParameters());
  } else if (!GetParameter(0).empty()) {
    // An empty name falls through every branch: nothing is sent and nothing is logged.
    GrandCentralDispatch::Command<Velmora::UI::IUnhighlightPieceInShelf, std::string>(GetParameter(0));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightShelfPiece)
