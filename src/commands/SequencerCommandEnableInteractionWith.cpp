/*
 * Ends itself and hands its parameters to SwitchInteraction with true, the opposite flag to
 * DisableInteractionWith.
 */
#include "commands/SequencerCommandEnableInteractionWith.h"

#include "commands/InteractionSwitch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandEnableInteractionWith::Start() {
  Stop();
  Velmora::Commands::SwitchInteraction(*this, "EnableInteractionWith", true);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandEnableInteractionWith)
