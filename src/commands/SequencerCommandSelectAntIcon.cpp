/*
 * Turns a pair of grid coordinates into the ant icon on that cell and sends that icon on as a
 * selection command. The icon is found by walking the tracked instances, so it must be tracked at
 * the moment the command runs. Each failure is logged and no selection is sent.
 */
#include "commands/SequencerCommandSelectAntIcon.h"

#include <climits>

#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/core/Log.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "tutorial/TutorialAntIcon.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;
using Velmora::InstancesTracker;
using Velmora::Tutorial::TutorialAntIcon;

void SequencerCommandSelectAntIcon::Start() {
  // Stopping comes before the checks, so every early return below leaves the command already
  // ended.
  Stop();
  if (ParameterCount() < 2) {
    Host::Log::Error("Too few parameters. Expected SelectAntIcon(int xGridPos, int yGridPos)");
    return;
  }
  if (ParameterCount() > 2) {
    Host::Log::ErrorFormat("More parameters than expected: SelectAntIcon({0})", GetParameters());
    return;
  }
  // The smallest int marks a coordinate that is not an integer; the search still runs with it and
  // then reports the empty cell too.
  const int x = GetParameterAsInt(0, INT_MIN);
  const int y = GetParameterAsInt(1, INT_MIN);
  if (x == INT_MIN || y == INT_MIN)
    Host::Log::Error("Parameter types not of the correct type. Expected SelectAntIcon(int xGridPos, int yGridPos)");
  TutorialAntIcon* found = nullptr;
  // Both coordinates have to match; with two icons on one cell the first in tracker order is
  // taken.
  for (TutorialAntIcon* icon : InstancesTracker<TutorialAntIcon>::Instances()) {
    if (icon->GridCellPos().x == x && icon->GridCellPos().y == y) {
      found = icon;
      break;
    }
  }
  if (!found) {
    Host::Log::ErrorFormat("SelectAntIcon: There is no ant icon at ({0}, {1}) to select.", x, y);
    return;
  }
  // The dispatch hands over the icon itself, not its cell, and found is never null here.
  GrandCentralDispatch::Command<Velmora::Tutorial::ISelectAntIcon, TutorialAntIcon*>(found);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandSelectAntIcon)
