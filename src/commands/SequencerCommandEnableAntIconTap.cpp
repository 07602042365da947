/*
 * Turns one bool parameter into one of two broadcasts, IEnableAntIconTap or IDisableAntIconTap,
 * neither of which carries a value.
 */
#include "commands/SequencerCommandEnableAntIconTap.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandEnableAntIconTap::Start() {
  // Stops before the checks so that a refused call does not stay active.
  Stop();
  if (ParameterCount() == 0) {
    Host::Log::Error("EnableAntIconTap: Too few parameters. Expected EnableAntIconTap(bool enable)");
  } else if (ParameterCount() > 1) {
    Host::Log::ErrorFormat("EnableAntIconTap: More parameters than expected EnableAntIconTap({0})", GetParameters());
  } else if (GetParameterAsBool(0, false)) {
    // The state lies in the key itself, so a receiver has to listen for both keys to follow the
    // switch.
    GrandCentralDispatch::Broadcast<Velmora::Tutorial::IEnableAntIconTap>();
  } else {
    // A flag that does not convert disables too.
    GrandCentralDispatch::Broadcast<Velmora::Tutorial::IDisableAntIconTap>();
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandEnableAntIconTap)
