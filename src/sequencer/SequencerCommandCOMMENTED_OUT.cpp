/*
 * Registers the no-op command with the host's sequencer command registry.
 */
#include "sequencer/SequencerCommandCOMMENTED_OUT.h"

#include "host/dialogue/SequencerCommandRegistry.h"

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandCOMMENTED_OUT)
