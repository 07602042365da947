/*
 * Checks a clue id and the name of an alternate text, then sends both in one
 * IShowAlternateClueText command through GrandCentralDispatch.
 */
#include "commands/SequencerCommandAltClueText.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/hud/ClueKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandAltClueText::Start() {
  // Ends the command before the checks, so each early return leaves it stopped too.
  Stop();
  if (ParameterCount() < 2) {
    Host::Log::Error("AltClueText: Too few parameters. Expected (int clueId, string altTextName)");
    return;
  }
  if (ParameterCount() > 2) {
    Host::Log::ErrorFormat("AltClueText: More parameters than expected ({0})", GetParameters());
    return;
  }
  const int clueId = GetParameterAsInt(0, -1);
  // -1 is the fallback for text that is not an integer, so an id of -1 given on purpose is refused
  // as well.
  if (clueId == -1) {
    Host::Log::Error("AltClueText: Missing first parameter. Expected clue ID (integer).");
    return;
  }
  if (!HasParameter(1)) {
    Host::Log::Error("AltClueText: Missing second parameter. Expected alternate clue name (string).");
    return;
  }
  GrandCentralDispatch::Command<Velmora::UI::IShowAlternateClueText, int, std::string>(clueId, GetParameter(1));
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandAltClueText)
