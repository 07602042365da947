/*
 * Sends a piece name and the fixed factor 1.1 to the shelf, which highlights that piece. A wrong
 * parameter count is logged.
 */
#include "commands/SequencerCommandHighlightShelfPiece.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ShelfKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightShelfPiece::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("HighlightShelfPiece: Too few parameters. Expected (string pieceName)");
  } else if (ParameterCount() > 1) {
    // This count check comes before the name test, so two parameters are an error even when the
    // first is empty.
    Host::Log::ErrorFormat("HighlightShelfPiece: More parameters than expected ({0})", GetParameters());
  } else if (!GetParameter(0).empty()) {
    // An empty name is quietly nothing.
    GrandCentralDispatch::Command<Velmora::UI::IHighlightPieceInShelf, std::string, float>(GetParameter(0), 1.1f);
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightShelfPiece)
