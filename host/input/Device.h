// What the game runs on: the platform (Android, iOS, a desktop or another) and the kind of device.
// Our builds report the desktop; settable so a headless run or a test can play a phone.
#pragma once

#include <string_view>

namespace Host {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop, Other };
enum class DeviceType { Unknown, Handheld, Console, Desktop };
const char* ToText(RuntimePlatform platform);
bool EnumFromText(std::string_view text, RuntimePlatform& out);
const char* ToText(DeviceType type);

class Device {
 public:
  static RuntimePlatform platform();
  static DeviceType deviceType();
  static void SetPlatform(RuntimePlatform platform);
  static void SetDeviceType(DeviceType type);
};

}  // namespace Host
