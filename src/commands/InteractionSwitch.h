// What EnableInteractionWith and DisableInteractionWith share: the target at parameter 0 picks the
// part of the puzzle screen to switch; only Callout reads further parameters (the buttons to switch).
#pragma once

#include <string_view>

namespace Host {
class SequencerCommand;
}

namespace Velmora::Commands {

// commandName begins every log line ("EnableInteractionWith: ..."); the command stops itself.
void SwitchInteraction(const Host::SequencerCommand& command, std::string_view commandName, bool enable);

}  // namespace Velmora::Commands
