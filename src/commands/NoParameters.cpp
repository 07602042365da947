/*
 * Counts a command's parameters and, if there are any, logs the caller's refusal text, so callers
 * act only on true.
 */
#include "commands/NoParameters.h"

#include "host/core/Log.h"
#include "host/dialogue/SequencerCommand.h"

namespace Velmora::Commands {

bool HasNoParameters(const Host::SequencerCommand& command, std::string_view refusal) {
  if (command.ParameterCount() == 0) return true;
  Host::Log::ErrorFormat(refusal, command.GetParameters());
  return false;
}

}  // namespace Velmora::Commands
