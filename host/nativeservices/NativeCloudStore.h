// The simulated cloud key-value store: per cloud account, a "server" copy shared by every device
// and this device's replica, both JSON files replaced atomically. Reads come from the replica;
// writes go to the replica and the server at once. Changes made elsewhere reach the replica, with
// a changed-externally event, when they are pushed (the test hook) or when the store synchronises.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Event.h"
#include "host/nativeservices/NativeServicesSettings.h"

namespace Host {

// The reason codes of the changed-externally event.
enum class NativeCloudChange { ServerChange = 0, InitialSyncChange = 1, QuotaViolationChange = 2, AccountChange = 3 };

enum class NativeCloudWrite { Stored, NotInitialized, QuotaExceeded, WriteFailed };

class NativeCloudStore {
 public:
  NativeCloudStore(const NativeServicesSettings& settings, std::string deviceFolder, std::string serverFolder);

  Event<bool> initialized;
  Event<bool> synchronized;
  Event<int, std::vector<std::string>> changedExternally;  // reason code, changed keys

  bool IsInitialized() const { return initialized_; }
  // Answers with the initialized event.
  void Initialize();
  // Anything but Stored leaves the value as it was; a quota refusal is followed by a quota event.
  NativeCloudWrite SetString(const std::string& key, const std::string& value);
  std::optional<std::string> GetString(const std::string& key) const;
  void Remove(const std::string& key);
  // Pulls what changed on the server; answers with the synchronized event.
  void Synchronize();

  const std::string& account() const { return account_; }
  int initializeCalls() const { return initializeCalls_; }

  // Test hooks: another device writes under a key (this device hears of it after `frames`); the
  // device's cloud account changes; synchronisations fail; the server's value.
  void WriteAsAnotherDevice(const std::string& key, const std::string& value, int frames = 1);
  void SwitchAccount(const std::string& account, int frames = 1);
  void SetSynchronizationFails(bool fails) { synchronizationFails_ = fails; }
  std::optional<std::string> ServerValue(const std::string& key) const;

 private:
  std::string ServerPath() const;
  std::string DevicePath() const;
  // Takes the server's values into the replica; the keys that changed.
  std::vector<std::string> Pull();
  void Raise(NativeCloudChange reason, std::vector<std::string> keys);

  NativeServicesSettings settings_;
  std::string deviceFolder_;
  std::string serverFolder_;
  std::string account_;
  bool initialized_ = false;
  bool synchronizationFails_ = false;
  int initializeCalls_ = 0;
};

}  // namespace Host
