#include "commands/SequencerCommandDeselectAntIcon.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandDeselectAntIcon::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("More parameters than expected: DeselectAntIcon({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::Tutorial::IDeselectAntIcon>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandDeselectAntIcon)
