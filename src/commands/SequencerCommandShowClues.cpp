/*
 * Asks for the clue panel in one of two forms, chosen by the parameter count alone, and ends the
 * command afterwards.
 */
#include "commands/SequencerCommandShowClues.h"

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ClueKeys.h"

using Velmora::GrandCentralDispatch;
using Velmora::UI::IShowClues;

void SequencerCommandShowClues::Start() {
  if (ParameterCount() == 0) {
    GrandCentralDispatch::Command<IShowClues>();
  } else if (ParameterCount() == 2) {
    // Unreadable text gives -1, so ShowClues(abc, true) logs abc and then sends -1 with true.
    const int clueId = GetParameterAsInt(0, -1);
    const bool showAllClues = GetParameterAsBool(1, false);
    // Still sent with -1: the panel then keeps its current clue.
    if (clueId == -1) LogError("Unknown clue ID in parameter 0: {0}", GetParameter(0));
    GrandCentralDispatch::Command<IShowClues, int, bool>(clueId, showAllClues);
  } else {
    // Reached with one parameter or with three or more; nothing is sent.
    LogError("Unknown method overload. Expected ShowClue() or ShowClues(int clueId, bool showAllClues). Recieved "
             "parameters: {0}",
             GetParameters());
  }
  // No branch returns early, so the command ends on every path.
  Stop();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandShowClues)
