/*
 * Passes text through process-wide handler functions when they are set and through a string in
 * memory otherwise; each direction tests only its own handler, so one may be installed without the
 * other.
 */
#include "host/storage/Clipboard.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
struct ClipboardState {
  std::string text;
  std::function<void(const std::string&)> set;
  std::function<std::string()> get;
};
ClipboardState& State() {
  static ClipboardState state;
  static StaticReset reset([] { state = {}; });
  return state;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
  auto& state = State();
  if (state.set) {
    state.set(text);
  } else {
    state.text = text;
  }
}

std::string Clipboard::GetText() {
  auto& state = State();
  return state.get ? state.get() : state.text;
}

// Text already held in memory is not handed to the new handlers.
void Clipboard::Install(std::function<void(const std::string&)> set, std::function<std::string()> get) {
  auto& state = State();
  state.set = std::move(set);
  state.get = std::move(get);
}

}  // namespace Host
