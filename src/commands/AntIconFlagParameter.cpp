/*
 * Turns a command's single parameter into an AntIconFlag. The checks run from the parameter count
 * to the text and then to the name, and the first failure logs one line and ends the call, so a
 * caller needs only to test the result.
 */
#include "commands/AntIconFlagParameter.h"

#include "host/core/Log.h"
#include "host/dialogue/SequencerCommand.h"

namespace Velmora::Commands {

std::optional<AntIconFlag> ReadAntIconFlag(const Host::SequencerCommand& command, std::string_view commandName) {
  if (command.ParameterCount() == 0) {
    Host::Log::ErrorFormat("Too few parameters. Expected {0}(string antIconFlagName)", commandName);
    return std::nullopt;
  }
  if (command.ParameterCount() > 1) {
    Host::Log::ErrorFormat("More parameters than expected: {0}({1})", commandName, command.GetParameters());
    return std::nullopt;
  }
  // A count of one can still come with an empty text, which gets its own message instead of being
  // reported as an undefined flag.
  if (command.GetParameter(0).empty()) {
    Host::Log::ErrorFormat("Missing ant icon flag name. Expected {0}(string antIconFlagName)", commandName);
    return std::nullopt;
  }
  AntIconFlag flag{};
  if (!EnumFromText(command.GetParameter(0), flag)) {
    Host::Log::ErrorFormat("Undefined AntIconFlag: {0}({1})", commandName, command.GetParameters());
    return std::nullopt;
  }
  return flag;
}

}  // namespace Velmora::Commands
