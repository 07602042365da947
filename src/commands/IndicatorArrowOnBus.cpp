/*
 * Asks the bus for the pointer arrow on behalf of a command, and logs through that command when
 * there is none, so callers must handle null.
 */
#include "commands/IndicatorArrowOnBus.h"

#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "hud/IndicatorArrow.h"
#include "sequencer/DravoSequencerCommand.h"

namespace Velmora::Commands {

UI::IndicatorArrow* IndicatorArrowOnBus(const DravoSequencerCommand& command, std::string_view skipped) {
  // Tested before the request, so a scene without an arrow gets the explaining line and Request is
  // not made.
  if (!GrandCentralDispatch::IsRequestRegistered<UI::IndicatorArrow>()) {
    command.LogError("No pointer arrow in the scene; {0}({1}) {2}.", command.SequencerCommandName(),
                     command.GetParameters(), skipped);
    return nullptr;
  }
  return GrandCentralDispatch::Request<UI::IndicatorArrow>();
}

}  // namespace Velmora::Commands
