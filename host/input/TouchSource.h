// Where the touches of a frame come from: a scripted timeline in tests and headless runs, the
// window's mouse and fingers in the game.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/input/Touch.h"

namespace Host {

// The keyboard keys the game reads besides the back key (desktops only; a phone has none of them).
enum class Key : std::uint32_t {
  F1 = 1u << 0,  // the developer's debug options panel
};
// The key's name in touch scripts ("F1"); empty for a value that names no key.
const char* KeyName(Key key);
// The key of that name; false when there is none.
bool TryParseKey(std::string_view name, Key& key);

// What the platform reported for one frame.
struct InputFrame {
  std::vector<Touch> touches;  // in the platform's order; index 0 is the first listed finger
  bool backKeyReleased = false;
  std::uint32_t keysReleased = 0;  // Key bits that went up during the frame

  bool IsKeyReleased(Key key) const { return (keysReleased & static_cast<std::uint32_t>(key)) != 0; }
};

class TouchSource {
 public:
  virtual ~TouchSource() = default;
  // Called once per frame, at the input phase, with the frame number and real time in seconds.
  virtual InputFrame Sample(std::int64_t frame, double realTime) = 0;
};

}  // namespace Host
