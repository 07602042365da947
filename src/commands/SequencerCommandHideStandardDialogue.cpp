#include "commands/SequencerCommandHideStandardDialogue.h"

#include "dialogue/DialogueKeys.h"
#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHideStandardDialogue::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (Velmora::Commands::HasNoParameters(*this, "HideStandardDialogue does not accept parameters."))
    GrandCentralDispatch::Command<Velmora::Dialogue::IHideStandardDialogue>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHideStandardDialogue)
