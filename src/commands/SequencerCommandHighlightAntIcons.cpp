/*
 * Takes the live TutorialAntIcon objects from InstancesTracker and highlights them directly, with
 * no command through GrandCentralDispatch.
 */
#include "commands/SequencerCommandHighlightAntIcons.h"

#include <vector>

#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialAntIcon.h"

using Velmora::InstancesTracker;
using Velmora::Tutorial::TutorialAntIcon;

void SequencerCommandHighlightAntIcons::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("More parameters than expected: HighlightAntIcons({0})", GetParameters());
    return;
  }
  // A copy: the live list is not walked while the icons run their tweens.
  const std::vector<TutorialAntIcon*> icons = InstancesTracker<TutorialAntIcon>::Instances();
  // The copied list holds plain pointers and keeps no icon alive, so Highlight must not destroy an
  // icon still to come.
  for (TutorialAntIcon* icon : icons) icon->Highlight();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightAntIcons)
