// How the simulated platform behaves: which services exist, who the device's player is, how long
// each answer takes (in frames) and where the device's and the "server's" files live.
#pragma once

#include <cstddef>
#include <string>

namespace Host {

struct NativeServicesSettings {
  // A desktop has no platform game service: the game's start-up falls back to local files.
  bool gameServicesAvailable = false;
  std::string localUserId = "player-1";
  bool authenticatedAtStart = false;
  bool authenticationSucceeds = true;
  std::string authenticationError = "The player declined to sign in.";
  int authenticationFrames = 2;

  bool cloudInitializeSucceeds = true;
  int cloudInitializeFrames = 1;
  int synchronizeFrames = 1;
  std::string cloudAccount = "cloud-account";
  // Keys plus values of one cloud account, in bytes (the platform's store takes 1 MB).
  std::size_t cloudQuotaBytes = 1024 * 1024;

  // This device's replicas; empty: <data folder>/native-services/device.
  std::string deviceFolder;
  // What the platform's servers hold (shared by every simulated device); empty:
  // <data folder>/native-services/server.
  std::string serverFolder;
  // Resource path of the authored achievement descriptions.
  std::string achievementsAsset = "Platform/Achievements";
};

}  // namespace Host
