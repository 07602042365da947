#include "host/window/WindowOptions.h"

#include <charconv>
#include <cstdlib>

#include "host/core/Log.h"

namespace Host {

namespace {

bool ParseInt(std::string_view text, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0) return false;
  out = value;
  return true;
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool WindowOptions::TakeOption(int argc, char** argv, int& i) {
  const std::string_view arg = argv[i];
  if (arg == "--mute") {
    mute = true;
    return true;
  }
  if (arg != "--screenshot" && arg != "--screenshot-frames" && arg != "--window-size") return false;
  if (i + 1 >= argc) {
    Log::WarningFormat("Option {0} needs a value", arg);
    return true;
  }
  const std::string_view value = argv[++i];
  if (arg == "--screenshot") {
    screenshotPath = std::string(value);
  } else if (arg == "--screenshot-frames") {
    if (!ParseInt(value, screenshotFrames)) Log::WarningFormat("Bad frame count for --screenshot-frames: {0}", value);
  } else {
    const auto x = value.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ParseInt(value.substr(0, x), w) || !ParseInt(value.substr(x + 1), h))
      Log::WarningFormat("Bad size for --window-size (WIDTHxHEIGHT): {0}", value);
    else {
      width = w;
      height = h;
    }
  }
  return true;
}

bool WindowOptions::DisplayPresent() {
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

}  // namespace Host
