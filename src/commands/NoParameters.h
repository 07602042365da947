// The check of the many commands that take no parameters: true when none were given; otherwise the
// command's refusal text is logged, {0} filled with the parameters joined by commas.
#pragma once

#include <string_view>

namespace Host {
class SequencerCommand;
}

namespace Velmora::Commands {

bool HasNoParameters(const Host::SequencerCommand& command, std::string_view refusal);

}  // namespace Velmora::Commands
