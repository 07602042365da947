// The simulated native-services plug-in as a whole: one per process, like the platform's own.
// Tests configure it before the game service starts and drive it through its parts' hooks.
#pragma once

#include "host/nativeservices/NativeCloudStore.h"
#include "host/nativeservices/NativeGameServices.h"
#include "host/nativeservices/NativeRating.h"
#include "host/nativeservices/NativeServicesSettings.h"

namespace Host {

class NativeServices {
 public:
  // Replaces the whole simulated platform; answers still on their way are dropped. Without a call
  // the defaults apply (no game services: a desktop).
  static void Configure(const NativeServicesSettings& settings);
  static const NativeServicesSettings& Settings();
  static NativeGameServices& GameServices();
  static NativeCloudStore& CloudStore();
  static NativeRating& Rating();
};

}  // namespace Host
