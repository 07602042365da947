// Registers the test commands of DialogueTestSupport.h for the dialogue tests.
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tests/host/dialogue/DialogueTestSupport.h"

HOST_REGISTER_SEQUENCER_COMMAND(Testing::SequencerCommandStayActive)
HOST_REGISTER_SEQUENCER_COMMAND(Testing::SequencerCommandThrow)
HOST_REGISTER_SEQUENCER_COMMAND(Testing::SequencerCommandPost)
HOST_REGISTER_SEQUENCER_COMMAND(Testing::SequencerCommandStopHere)
