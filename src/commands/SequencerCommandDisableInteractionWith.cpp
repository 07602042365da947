/*
 * Ends itself and hands its parameters to SwitchInteraction with false, the helper it shares with
 * EnableInteractionWith.
 */
#include "commands/SequencerCommandDisableInteractionWith.h"

#include "commands/InteractionSwitch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandDisableInteractionWith::Start() {
  Stop();
  Velmora::Commands::SwitchInteraction(*this, "DisableInteractionWith", false);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandDisableInteractionWith)
