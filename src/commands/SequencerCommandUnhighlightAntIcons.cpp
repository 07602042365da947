/*
 * Calls Unhighlight directly on each tracked ant icon, without going through the dispatch; any
 * parameter at all is logged and stops the work.
 */
#include "commands/SequencerCommandUnhighlightAntIcons.h"

#include <vector>

#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialAntIcon.h"

using Velmora::InstancesTracker;
using Velmora::Tutorial::TutorialAntIcon;

void SequencerCommandUnhighlightAntIcons::Start() {
  Stop();
  if (ParameterCount() > 0) {
    Host::Log::ErrorFormat("More parameters than expected: UnhighlightAntIcons({0})", GetParameters());
    return;
  }
  // The loop walks a local vector, not the tracker's own container, while Unhighlight runs.
  const std::vector<TutorialAntIcon*> icons = InstancesTracker<TutorialAntIcon>::Instances();
  for (TutorialAntIcon* icon : icons) icon->Unhighlight();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandUnhighlightAntIcons)
