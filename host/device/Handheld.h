// The handheld device's vibration motor. Headless runs have no motor: each call is counted so tests
// and scripted runs can read how often the device would have buzzed.
#pragma once

namespace Host {

class Handheld {
 public:
  // One short buzz.
  static void Vibrate();
  // Buzzes since the process started (or since the last statics reset).
  static int VibrationCount();
};

}  // namespace Host
