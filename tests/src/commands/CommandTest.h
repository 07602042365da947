// A conversation on entry 12 of "Intro" to run sequences in, and a record of what the commands sent
// on the bus, so each family's test is a table: sequence -> log lines and messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/DialogueManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/math/VectorInt.h"
#include "support/WorldFixture.h"

namespace Testing {

// How a recorded message shows its arguments: lists in brackets, absent lists as "none".
template <class T>
std::string ArgText(const T& value) {
  using Host::ToText;
  return ToText(value);
}
inline std::string ArgText(const Host::Color& c) { return Host::Format("rgba({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a); }
inline std::string ArgText(const Host::Vector3& v) { return Host::Format("({0}, {1}, {2})", v.x, v.y, v.z); }
inline std::string ArgText(const Host::Vector2Int& p) { return Host::Format("({0}, {1})", p.x, p.y); }
template <class T>
std::string ArgText(const std::vector<T>& list) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + ArgText(list[i]);
  return text + "]";
}
template <class T>
std::string ArgText(const std::optional<T>& value) {
  return value ? ArgText(*value) : std::string("none");
}

class CommandTest : public WorldFixture {
 protected:
  CommandTest() {
    Velmora::GrandCentralDispatch::Init();
    manager.AddDatabase(Host::DialogueDatabase::Parse(
        R"({"conversations": [{"id": 4, "title": "Intro", "entries": [{"id": 0}, {"id": 12, "text": "Look."}]}]})",
        "inline"));
    manager.StartConversation("Intro", {}, {}, 12);
  }
  ~CommandTest() override { Velmora::GrandCentralDispatch::Init(); }

  struct Outcome {
    std::vector<std::string> log;   // warnings as "warning: text", errors as they are
    std::vector<std::string> sent;  // "Key(arg, arg)" in order
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) {
      *out << "log " << ArgText(o.log) << ", sent " << ArgText(o.sent);
    }
  };

  // Runs one sequence on the current line; what it logged at warning level or above and what it sent.
  Outcome Run(std::string_view sequence) {
    Host::Log::ClearCaptured();
    sent.clear();
    manager.sequencer().Play(sequence, "test");
    return Collect();
  }

  // Runs one command with parameters the sequence grammar cannot write (a single empty one).
  Outcome RunDirect(std::string_view name, std::vector<std::string> parameters) {
    Host::Log::ClearCaptured();
    sent.clear();
    std::unique_ptr<Host::SequencerCommand> command = Host::SequencerCommandRegistry::Make(name);
    EXPECT_TRUE(command) << name;
    if (!command) return {};
    command->Setup(std::move(parameters), &manager, "test");
    command->Start();
    return Collect();
  }

  Outcome Collect() const {
    Outcome outcome;
    for (const auto& line : Host::Log::Captured()) {
      if (line.level == Host::LogLevel::Error) outcome.log.push_back(line.text);
      if (line.level == Host::LogLevel::Warning) outcome.log.push_back("warning: " + line.text);
    }
    outcome.sent = sent;
    return outcome;
  }

  // Records Command<Key, P...> as "name(args)".
  template <class Key, class... P>
  void RecordCommand(std::string name) {
    Velmora::GrandCentralDispatch::RegisterCommand<Key, P...>(
        Host::Delegate<void(P...)>([this, name](P... args) { sent.push_back(Describe(name, args...)); }));
  }
  // Records Broadcast<Key, P...> as "name(args)".
  template <class Key, class... P>
  void RecordBroadcast(std::string name) {
    Velmora::GrandCentralDispatch::RegisterBroadcastListener<Key, P...>(
        Host::Delegate<void(P...)>([this, name](P... args) { sent.push_back(Describe(name, args...)); }));
  }

  template <class... P>
  static std::string Describe(const std::string& name, const P&... args) {
    std::string text = name + "(";
    std::size_t i = 0;
    ((text += (i++ ? ", " : "") + ArgText(args)), ...);
    return text + ")";
  }

  // The prefix of a line logged by a command derived from DravoSequencerCommand.
  static std::string Prefixed(std::string_view command, std::string_view message) {
    return Host::Format("[Intro][12][{0}]: {1}", command, message);
  }

  Host::DialogueManager manager;
  std::vector<std::string> sent;
};

// One row of a family's table.
struct CommandCase {
  const char* sequence;
  std::vector<std::string> log;
  std::vector<std::string> sent;
};

}  // namespace Testing
