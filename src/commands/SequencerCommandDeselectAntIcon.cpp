/*
 * Sends IDeselectAntIcon through GrandCentralDispatch when HasNoParameters confirms an empty
 * parameter list.
 */
#include "commands/SequencerCommandDeselectAntIcon.h"

#include "commands/NoParameters.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandDeselectAntIcon::Start() {
  // Ends the command whatever the check answers; with a stray parameter the callout gets no
  // command.
  Stop();
  if (Velmora::Commands::HasNoParameters(*this, "More parameters than expected: DeselectAntIcon({0})"))
    GrandCentralDispatch::Command<Velmora::Tutorial::IDeselectAntIcon>();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandDeselectAntIcon)
