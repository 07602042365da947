/*
 * Sends the whole parameter list to the tutorial code as the interface elements to dim with the
 * world.
 */
#include "commands/SequencerCommandTutorialDimGameWorld.h"

#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandTutorialDimGameWorld::Start() {
  Stop();
  // There is no count check: without parameters an empty list is sent.
  GrandCentralDispatch::Command<Velmora::Tutorial::IDimGameWorld, std::vector<std::string>>(Parameters());
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandTutorialDimGameWorld)
