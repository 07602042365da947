/*
 * Sends a pause or resume request to the dialogue code through the dispatch; with any count other
 * than one it logs and sends nothing.
 */
#include "commands/SequencerCommandSetNPCSubtitlePaused.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandSetNPCSubtitlePaused::Start() {
  Stop();
  // "Expexted" is the authored spelling of these two texts.
  if (ParameterCount() == 0) {
    Host::Log::Error("SetNPCSubtitlePaused: Too few parameters. Expexted SetNPCSubtitlePaused(bool paused)");
  } else if (ParameterCount() > 1) {
    Host::Log::Error("SetNPCSubtitlePaused: Too many parameters. Expexted SetNPCSubtitlePaused(bool paused)");
  } else {
    // Text that cannot be read as a bool becomes false, so a mistyped flag asks for a resume, not
    // a pause.
    GrandCentralDispatch::Command<Velmora::Dialogue::ISetNPCSubtitlePaused, bool>(GetParameterAsBool(0, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandSetNPCSubtitlePaused)
