/*
 * Reads an AntIconFlag from the parameters and sends it in an IHighlightAntIconAction command.
 */
#include "commands/SequencerCommandHighlightAntIconAction.h"

#include "commands/AntIconFlagParameter.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::AntIconFlag;
using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightAntIconAction::Start() {
  Stop();
  // ReadAntIconFlag may answer without a value; then nothing is sent and this method logs nothing
  // itself.
  if (const auto flag = Velmora::Commands::ReadAntIconFlag(*this, "HighlightAntIconAction"))
    GrandCentralDispatch::Command<Velmora::Tutorial::IHighlightAntIconAction, AntIconFlag>(*flag);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightAntIconAction)
