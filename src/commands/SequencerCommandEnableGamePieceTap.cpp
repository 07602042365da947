/*
 * Requires exactly one parameter and broadcasts it as a bool under IEnableIsoPolyTouch.
 */
#include "commands/SequencerCommandEnableGamePieceTap.h"

#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandEnableGamePieceTap::Start() {
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("EnableGamePieceTap: Too few parameters. Expected EnableGamePieceTap(bool enable)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("EnableGamePieceTap: More parameters than expected: EnableGamePieceTap({0})", GetParameters());
  } else {
    // One key carries both states in its bool, unlike EnableAntIconTap with its two keys. A value
    // that does not convert goes out as false and disables tapping.
    GrandCentralDispatch::Broadcast<Velmora::Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(GetParameterAsBool(0, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandEnableGamePieceTap)
