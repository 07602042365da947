/*
 * Ends the shelf's highlight with a bus command, sent if HasNoParameters finds that the script
 * passed nothing; Stop() comes first, so a rejected call finishes too.
 */
#include "commands/SequencerCommandUnhighlightShelf.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ShelfKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightShelf::Start() {
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "UnhighlightShelf: More parameters than expected ({0})"))
    GrandCentralDispatch::Command<Velmora::UI::IUnhighlightShelf>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightShelf)
