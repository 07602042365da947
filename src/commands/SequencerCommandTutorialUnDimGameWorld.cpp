#include "commands/SequencerCommandTutorialUnDimGameWorld.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandTutorialUnDimGameWorld::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("TutorialUnDimGameWorld: More parameters than expected ({0})", GetParameters());
    return;
  }
  GrandCentralDispatch::Command<Velmora::Tutorial::IUnDimGameWorld>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandTutorialUnDimGameWorld)
