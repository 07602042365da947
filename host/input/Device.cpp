// Platform and device type, settable by the front end and by tests.
#include "host/input/Device.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
struct DeviceState {
  RuntimePlatform platform = RuntimePlatform::Desktop;
  DeviceType type = DeviceType::Desktop;
};

// Built on first use; the reset puts both values back to the desktop defaults above.
DeviceState& State() {
  static DeviceState state;
  static StaticReset reset([] { state = DeviceState{}; });
  return state;
}
}  // namespace

const char* ToText(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Desktop: return "Desktop";
    case RuntimePlatform::Other: return "Other";
  }
  // Reached only by a value outside the enumerators, since each of them returns from the switch.
  return "Other";
}

// Matches the exact names ToText gives, letter case included, so "android" fails and leaves `out`
// as it was. A new enumerator must be added to this list as well as to ToText.
bool EnumFromText(std::string_view text, RuntimePlatform& out) {
  for (RuntimePlatform p : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::Desktop, RuntimePlatform::Other})
    if (text == ToText(p)) {
      out = p;
      return true;
    }
  return false;
}

const char* ToText(DeviceType type) {
  switch (type) {
    case DeviceType::Unknown: return "Unknown";
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
  }
  return "Unknown";
}

RuntimePlatform Device::platform() { return State().platform; }
DeviceType Device::deviceType() { return State().type; }
// Platform and type are set apart: choosing Android does not make the device Handheld.
void Device::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
void Device::SetDeviceType(DeviceType type) { State().type = type; }

}  // namespace Host
