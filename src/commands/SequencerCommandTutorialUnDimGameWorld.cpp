/*
 * Asks the tutorial code to lift the world dim, provided the script passed no parameters.
 */
#include "commands/SequencerCommandTutorialUnDimGameWorld.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandTutorialUnDimGameWorld::Start() {
  // Ends the command before the check, so a call with stray parameters does not hold up the
  // sequence.
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "TutorialUnDimGameWorld: More parameters than expected ({0})"))
    GrandCentralDispatch::Command<Velmora::Tutorial::IUnDimGameWorld>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandTutorialUnDimGameWorld)
