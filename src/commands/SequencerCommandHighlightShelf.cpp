/*
 * Sends the shelf a highlight command with two fixed numbers. A sequence can't change them,
 * because a call with parameters is logged and ends before the command.
 */
#include "commands/SequencerCommandHighlightShelf.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ShelfKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightShelf::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("HighlightShelf: More parameters than expected ({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::UI::IHighlightShelf, float, float>(1.1f, 0.75f);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightShelf)
