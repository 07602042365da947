// Vibration: counted; a platform front end would forward to its motor here.
#include "host/device/Handheld.h"

#include "host/core/Statics.h"

namespace Host {
namespace {

int& Count() {
  static int count = 0;
  return count;
}
const StaticReset reset([] { Count() = 0; });

}  // namespace

void Handheld::Vibrate() { ++Count(); }
int Handheld::VibrationCount() { return Count(); }

}  // namespace Host
