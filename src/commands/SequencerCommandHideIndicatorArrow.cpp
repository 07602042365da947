/*
 * Gets the arrow through IndicatorArrowOnBus and calls it directly, after refusing any parameters.
 */
#include "commands/SequencerCommandHideIndicatorArrow.h"

#include "commands/IndicatorArrowOnBus.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/objects/GameObject.h"
#include "hud/IndicatorArrow.h"

using Velmora::Commands::IndicatorArrowOnBus;
using Velmora::UI::IndicatorArrow;

void SequencerCommandHideIndicatorArrow::Start() {
  Stop();
  if (ParameterCount() > 0) {
    LogError("Command does not accept parameters.");
    return;
  }
  // The lookup can answer null, and the command then ends without touching an arrow.
  if (IndicatorArrow* arrow = IndicatorArrowOnBus(*this, "hides nothing")) arrow->HideArrow();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHideIndicatorArrow)
