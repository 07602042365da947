/*
 * Keeps one table for the whole process, from a command's data name to the function that creates
 * it. The registration macro fills it during static initialisation, taking the name from
 * DataNameOf. Make then looks a name up and runs its maker, and the caller owns the result.
 */
#include "host/dialogue/SequencerCommandRegistry.h"

#include <map>

#include "host/core/Log.h"

namespace Host {

namespace {

// Filled by static initialisers of the libraries as they load, never reset: the commands are code.
std::map<std::string, SequencerCommandRegistry::Maker, std::less<>>& Table() {
  // Built on first use, so a static initialiser in another source file can register whatever the
  // initialisation order. std::less<> lets find take a string_view without building a string.
  static std::map<std::string, SequencerCommandRegistry::Maker, std::less<>> table;
  return table;
}

}  // namespace

void SequencerCommandRegistry::Register(std::string name, Maker maker) {
  auto& table = Table();
  if (table.find(name) != table.end()) {
    Log::ErrorFormat("Sequencer command {0} is registered twice; the first one stays.", name);
    return;
  }
  table.emplace(std::move(name), std::move(maker));
}

std::unique_ptr<SequencerCommand> SequencerCommandRegistry::Make(std::string_view name) {
  auto& table = Table();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second();
}

bool SequencerCommandRegistry::IsRegistered(std::string_view name) { return Table().find(name) != Table().end(); }

std::vector<std::string> SequencerCommandRegistry::Names() {
  std::vector<std::string> names;
  // The map is ordered by key, so the names come out sorted.
  for (const auto& [name, maker] : Table()) names.push_back(name);
  return names;
}

// "Host::SequencerCommandFade" gives "Fade"; a name without the prefix, or the bare prefix itself,
// loses only its namespace. The result is a view into className and lives no longer than that
// text.
std::string_view SequencerCommandRegistry::DataNameOf(std::string_view className) {
  const std::size_t scope = className.rfind("::");
  if (scope != std::string_view::npos) className.remove_prefix(scope + 2);
  constexpr std::string_view prefix = "SequencerCommand";
  if (className.substr(0, prefix.size()) == prefix && className.size() > prefix.size())
    className.remove_prefix(prefix.size());
  return className;
}

}  // namespace Host
