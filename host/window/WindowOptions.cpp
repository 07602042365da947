/*
 * Judges from environment variables alone whether a display is there; one set but empty counts as
 * unset.
 */
#include "host/window/WindowOptions.h"

#include <cstdlib>

namespace Host {

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool WindowOptions::DisplayPresent() {
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

}  // namespace Host
