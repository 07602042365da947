/*
 * Holds the simulated platform in one static pointer, filled with default settings on first use or
 * replaced by Configure. The accessors go through Get, so a reference they return lasts only until
 * the next Configure or static reset.
 */
#include "host/nativeservices/NativeServices.h"

#include <memory>

#include "host/core/Statics.h"
#include "host/nativeservices/NativeEvents.h"
#include "host/storage/DataFolder.h"

namespace Host {

namespace {

struct Platform {
  explicit Platform(const NativeServicesSettings& s)
      : settings(s),
        deviceFolder(s.deviceFolder.empty() ? DataFolder::Current() + "/native-services/device" : s.deviceFolder),
        serverFolder(s.serverFolder.empty() ? DataFolder::Current() + "/native-services/server" : s.serverFolder),
        gameServices(settings, serverFolder),
        cloudStore(settings, deviceFolder, serverFolder) {}

  // Members are built in this order: the services are constructed from the settings and folders,
  // which must stay declared above them.
  NativeServicesSettings settings;
  std::string deviceFolder;
  std::string serverFolder;
  NativeGameServices gameServices;
  NativeCloudStore cloudStore;
  NativeRating rating;
};

std::unique_ptr<Platform>& Current() {
  static std::unique_ptr<Platform> platform;
  static StaticReset reset([] { platform.reset(); });
  return platform;
}

Platform& Get() {
  auto& platform = Current();
  if (!platform) platform = std::make_unique<Platform>(NativeServicesSettings{});
  return *platform;
}

}  // namespace

void NativeServices::Configure(const NativeServicesSettings& settings) {
  // Comes before the replacement, because queued closures point into the old platform, which is
  // destroyed by the assignment below.
  NativeEvents::DropAll();
  Current() = std::make_unique<Platform>(settings);
}

const NativeServicesSettings& NativeServices::Settings() { return Get().settings; }
NativeGameServices& NativeServices::GameServices() { return Get().gameServices; }
NativeCloudStore& NativeServices::CloudStore() { return Get().cloudStore; }
NativeRating& NativeServices::Rating() { return Get().rating; }

}  // namespace Host
