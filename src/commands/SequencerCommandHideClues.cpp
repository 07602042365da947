/*
 * Requires exactly one parameter and sends it as a bool in an IHideClues command.
 */
#include "commands/SequencerCommandHideClues.h"

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/HudKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHideClues::Start() {
  Stop();
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Expected (bool hideEntireUI)");
  } else if (ParameterCount() > 1) {
    LogError("More parameters than expected ({0})", GetParameters());
  } else {
    // A value that does not convert counts as false, so it still hides the clue panel but not the
    // whole UI.
    GrandCentralDispatch::Command<Velmora::UI::IHideClues, bool>(GetParameterAsBool(0, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHideClues)
