/*
 * Sends its first parameter as a bool in an IHidePuzzlePieceShelf command.
 */
#include "commands/SequencerCommandHideShelf.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/HudKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHideShelf::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("HideShelf: Too few parameters. Expected (bool canShowShelf)");
    return;
  }
  // The shelf is hidden either way; a value that does not convert counts as false, so the show
  // button is not kept.
  GrandCentralDispatch::Command<Velmora::UI::IHidePuzzlePieceShelf, bool>(GetParameterAsBool(0, false));
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHideShelf)
