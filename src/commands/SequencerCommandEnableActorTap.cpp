/*
 * Checks an actor name and a flag and sends both in one IEnableActorTap command. The else-if chain
 * logs at most one error, and only its last branch sends.
 */
#include "commands/SequencerCommandEnableActorTap.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandEnableActorTap::Start() {
  Stop();
  if (ParameterCount() < 2) {
    Host::Log::Error("EnableActorTap: Too few parameters. Expected (string actorName, bool enable)");
  } else if (ParameterCount() > 2) {
    Host::Log::ErrorFormat("EnableActorTap: More parameters than expected ({0})", GetParameters());
  } else if (GetParameter(0).empty()) {
    Host::Log::Error("EnableActorTap: Missing first parameter. Expected actor name (string)");
  } else {
    // A flag that does not convert counts as false, so a misspelt one makes the actor untappable
    // without an error.
    GrandCentralDispatch::Command<Velmora::Tutorial::IEnableActorTap, std::string, bool>(GetParameter(0),
                                                                                         GetParameterAsBool(1, false));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandEnableActorTap)
