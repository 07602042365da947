// Sequencer commands by data name. A command class named SequencerCommand<Name> registers itself in
// its own .cpp with HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommand<Name>) and is called as Name(...).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/dialogue/SequencerCommand.h"

namespace Host {

class SequencerCommandRegistry {
 public:
  using Maker = std::function<std::unique_ptr<SequencerCommand>()>;

  // A second registration of a name is a programming error: it is logged and the first stays.
  static void Register(std::string name, Maker maker);
  // Null when no command has that exact name.
  static std::unique_ptr<SequencerCommand> Make(std::string_view name);
  static bool IsRegistered(std::string_view name);
  static std::vector<std::string> Names();

  // The data name of a command class: its name after the SequencerCommand prefix.
  static std::string_view DataNameOf(std::string_view className);
};

}  // namespace Host

#define HOST_SEQUENCER_CONCAT_INNER(a, b) a##b
#define HOST_SEQUENCER_CONCAT(a, b) HOST_SEQUENCER_CONCAT_INNER(a, b)
#define HOST_REGISTER_SEQUENCER_COMMAND(Type)                                                        \
  namespace {                                                                                        \
  [[maybe_unused]] const bool HOST_SEQUENCER_CONCAT(sequencerCommandRegistered_, __LINE__) = [] {     \
    ::Host::SequencerCommandRegistry::Register(                                                      \
        std::string(::Host::SequencerCommandRegistry::DataNameOf(#Type)),                            \
        [] { return std::unique_ptr<::Host::SequencerCommand>(new Type()); });                       \
    return true;                                                                                     \
  }();                                                                                               \
  }
