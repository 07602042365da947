/*
 * Reads an ant icon flag from the parameters and sends it on to end the highlight of that action.
 */
#include "commands/SequencerCommandUnhighlightAntIconAction.h"

#include "commands/AntIconFlagParameter.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::AntIconFlag;
using Velmora::GrandCentralDispatch;

void SequencerCommandUnhighlightAntIconAction::Start() {
  Stop();
  // ReadAntIconFlag yields an optional-like result; when it is empty nothing is sent, so the
  // dereference is reached with a value.
  if (const auto flag = Velmora::Commands::ReadAntIconFlag(*this, "UnhighlightAntIconAction"))
    GrandCentralDispatch::Command<Velmora::Tutorial::IUnhighlightAntIconAction, AntIconFlag>(*flag);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightAntIconAction)
