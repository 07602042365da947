// The tutorial's one way of talking to its conversations: sequencer messages posted to the dialogue
// runtime (a line waiting for exactly that text goes on) and the runtime's Lua variables.
#pragma once

#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/core/Format.h"
#include "host/lua/LuaValue.h"

namespace Velmora::Tutorial {

struct Util {
  // Without arguments the text is posted as written, braces and all.
  static void SequencerMessage(std::string_view format) { Post(std::string(format)); }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void SequencerMessage(std::string_view format, const Args&... args) {
    Post(Host::Format(format, args...));
  }
  // A message naming a state that lasts (the board is won, every mound is right): a line that waits
  // for it later goes on at once, until EndStateMessage says the state is over.
  static void StateMessage(const std::string& message);
  static void EndStateMessage(const std::string& message);
  // Every message as it is posted (also without a runtime), for the tutorial's tests and playthroughs.
  static Host::Event<const std::string&>& MessagePosted();
  // Nothing without a dialogue runtime.
  static void SetLuaVariable(std::string_view name, const Host::LuaValue& value);

 private:
  static void Post(const std::string& message, bool holding = false);
};

}  // namespace Velmora::Tutorial
