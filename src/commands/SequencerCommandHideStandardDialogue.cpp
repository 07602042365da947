#include "commands/SequencerCommandHideStandardDialogue.h"

#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHideStandardDialogue::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (ParameterCount() > 0) {
    Host::Log::Error("HideStandardDialogue does not accept parameters.");
    return;
  }
  GrandCentralDispatch::Command<Velmora::Dialogue::IHideStandardDialogue>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHideStandardDialogue)
