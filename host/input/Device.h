// What the game runs on: the platform (Android, iOS or another) and the kind of device. Settable so
// a headless run can play a handheld on Android.
#pragma once

namespace Host {

enum class RuntimePlatform { Android, IPhonePlayer, Other };
enum class DeviceType { Unknown, Handheld, Console, Desktop };
const char* ToText(RuntimePlatform platform);
const char* ToText(DeviceType type);

class Device {
 public:
  static RuntimePlatform platform();
  static DeviceType deviceType();
  static void SetPlatform(RuntimePlatform platform);
  static void SetDeviceType(DeviceType type);
};

}  // namespace Host
