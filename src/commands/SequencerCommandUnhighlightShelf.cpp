#include "commands/SequencerCommandUnhighlightShelf.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ShelfKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightShelf::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("UnhighlightShelf: More parameters than expected ({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::UI::IUnhighlightShelf>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightShelf)
