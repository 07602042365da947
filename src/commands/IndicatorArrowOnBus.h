// The pointer arrow as the arrow commands ask for it: the HUD's IndicatorArrow from the bus, or, in a
// scene without one, null after one prefixed line naming the command, its parameters and what is
// skipped.
#pragma once

#include <string_view>

class DravoSequencerCommand;

namespace Velmora::UI {
class IndicatorArrow;
}

namespace Velmora::Commands {

UI::IndicatorArrow* IndicatorArrowOnBus(const DravoSequencerCommand& command, std::string_view skipped);

}  // namespace Velmora::Commands
