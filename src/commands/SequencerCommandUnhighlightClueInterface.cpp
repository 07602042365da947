#include "commands/SequencerCommandUnhighlightClueInterface.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ClueKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightClueInterface::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("UnhighlightClueInterface: More parameters than expected ({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::UI::IUnhighlightClues>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightClueInterface)
