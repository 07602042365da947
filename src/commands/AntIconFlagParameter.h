// What HighlightAntIconAction and UnhighlightAntIconAction share: exactly one parameter, an
// AntIconFlag name, and the same four failure texts with the command's name in them.
#pragma once

#include <optional>
#include <string_view>

#include "persistence/AntIconFlag.h"

namespace Host {
class SequencerCommand;
}

namespace Velmora::Commands {

// Logs the failure and answers nothing when parameter 0 is not exactly a declared flag name.
std::optional<AntIconFlag> ReadAntIconFlag(const Host::SequencerCommand& command, std::string_view commandName);

}  // namespace Velmora::Commands
