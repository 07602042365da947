/*
 * Keeps string values per cloud account in two JSON files, a server copy and this device's
 * replica. Reads and writes of values are refused until the call posted by Initialize() has
 * succeeded. Server values enter the replica through Pull(), which initialisation,
 * synchronisation, another device's write and an account switch share; Raise() then reports the
 * changed keys. The files are read anew on each call and their names come from account_, so
 * changing it redirects every later access. Posted calls capture this, so the store must still
 * exist when they run.
 */
#include "host/nativeservices/NativeCloudStore.h"

#include "host/core/Log.h"
#include "host/nativeservices/NativeEvents.h"
#include "host/nativeservices/NativeFileName.h"
#include "host/nativeservices/NativeJsonFile.h"

namespace Host {

namespace {

// Counts the bytes of keys and string values, not JSON punctuation: {"ab": "xyz"} is 5. Values of
// other types add only their key.
std::size_t SizeOf(const nlohmann::json& values) {
  std::size_t size = 0;
  for (const auto& [key, value] : values.items()) size += key.size() + (value.is_string() ? value.get_ref<const std::string&>().size() : 0);
  return size;
}

}  // namespace

NativeCloudStore::NativeCloudStore(const NativeServicesSettings& settings, std::string deviceFolder,
                                   std::string serverFolder)
    : settings_(settings),
      deviceFolder_(std::move(deviceFolder)),
      serverFolder_(std::move(serverFolder)),
      account_(settings.cloudAccount) {}

std::string NativeCloudStore::ServerPath() const { return serverFolder_ + "/cloud"; }
std::string NativeCloudStore::DevicePath() const { return deviceFolder_ + "/cloud"; }

void NativeCloudStore::Initialize() {
  // Counted at the call, so failed and repeated initialisations count too.
  ++initializeCalls_;
  NativeEvents::Post(settings_.cloudInitializeFrames, [this] {
    if (!settings_.cloudInitializeSucceeds) {
      initialized.Invoke(false);
      return;
    }
    const NativeJsonFile replica(DevicePath(), NativeFileName::Encode(account_));
    // Has to be asked before Pull(), which creates the replica file.
    const bool firstOnThisDevice = !replica.Exists();
    // Set before the event, so its handlers can already read and write values.
    initialized_ = true;
    initialized.Invoke(true);
    // What changed on the server while the game was not running arrives right after, in the same
    // frame: the first download on this device, or the server's newer values.
    const auto changed = Pull();
    if (!changed.empty())
      Raise(firstOnThisDevice ? NativeCloudChange::InitialSyncChange : NativeCloudChange::ServerChange, changed);
  });
}

NativeCloudWrite NativeCloudStore::SetString(const std::string& key, const std::string& value) {
  if (!initialized_) {
    Log::ErrorFormat("Native services: the cloud store is not initialised; {0} was not stored.", key);
    return NativeCloudWrite::NotInitialized;
  }
  const NativeJsonFile replicaFile(DevicePath(), NativeFileName::Encode(account_));
  const NativeJsonFile serverFile(ServerPath(), NativeFileName::Encode(account_));
  auto replica = replicaFile.Read();
  // Changes only the copy in memory; a quota refusal below leaves both files untouched.
  replica[key] = value;
  // Measures the whole store with the new value in place, so a replaced value no longer counts,
  // and filling the quota exactly is allowed.
  if (SizeOf(replica) > settings_.cloudQuotaBytes) {
    Log::WarningFormat("Native services: the cloud store's quota of {0} bytes is exceeded; {1} was not stored.",
                       settings_.cloudQuotaBytes, key);
    NativeEvents::Post(1, [this, key] { Raise(NativeCloudChange::QuotaViolationChange, {key}); });
    return NativeCloudWrite::QuotaExceeded;
  }
  auto server = serverFile.Read();
  server[key] = value;
  // The server goes first, and a failure there skips the replica, which therefore never gets a
  // value the server did not take.
  if (!serverFile.Write(server) || !replicaFile.Write(replica)) return NativeCloudWrite::WriteFailed;
  return NativeCloudWrite::Stored;
}

std::optional<std::string> NativeCloudStore::GetString(const std::string& key) const {
  if (!initialized_) return std::nullopt;
  const auto replica = NativeJsonFile(DevicePath(), NativeFileName::Encode(account_)).Read();
  const auto found = replica.find(key);
  if (found == replica.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

void NativeCloudStore::Remove(const std::string& key) {
  if (!initialized_) return;
  // Both copies must lose the key: if the server kept it, the next Pull() would bring it back. A
  // file without the key is not rewritten.
  for (const auto& file : {NativeJsonFile(DevicePath(), NativeFileName::Encode(account_)),
                           NativeJsonFile(ServerPath(), NativeFileName::Encode(account_))}) {
    auto values = file.Read();
    if (values.erase(key)) file.Write(values);
  }
}

void NativeCloudStore::Synchronize() {
  NativeEvents::Post(settings_.synchronizeFrames, [this] {
    // Tested when the posted call runs, so a change to either flag after Synchronize() still
    // counts.
    if (!initialized_ || synchronizationFails_) {
      synchronized.Invoke(false);
      return;
    }
    const auto changed = Pull();
    if (!changed.empty()) Raise(NativeCloudChange::ServerChange, changed);
    synchronized.Invoke(true);
  });
}

// Makes the replica match the server, which wins every conflict. With replica {a: "1", b: "2"} and
// server {a: "3", c: "4"}, the replica becomes the server's pair and the result is a, c, b,
// removed keys last.
std::vector<std::string> NativeCloudStore::Pull() {
  const NativeJsonFile replicaFile(DevicePath(), NativeFileName::Encode(account_));
  auto replica = replicaFile.Read();
  const auto server = NativeJsonFile(ServerPath(), NativeFileName::Encode(account_)).Read();
  std::vector<std::string> changed;
  for (const auto& [key, value] : server.items()) {
    if (!replica.contains(key) || replica[key] != value) {
      replica[key] = value;
      changed.push_back(key);
    }
  }
  for (const auto& [key, value] : replica.items())
    if (!server.contains(key)) changed.push_back(key);
  // A separate loop, because erasing while iterating over the replica would invalidate the
  // iterator.
  for (const auto& key : changed)
    if (!server.contains(key)) replica.erase(key);
  // An empty first pull still creates the file, so the next start no longer counts as the first on
  // this device.
  if (!changed.empty() || !replicaFile.Exists()) replicaFile.Write(replica);
  return changed;
}

void NativeCloudStore::Raise(NativeCloudChange reason, std::vector<std::string> keys) {
  changedExternally.Invoke(static_cast<int>(reason), keys);
}

void NativeCloudStore::WriteAsAnotherDevice(const std::string& key, const std::string& value, int frames) {
  // Touches the server copy alone and skips SetString's quota check; the replica stays behind
  // until the posted Pull().
  const NativeJsonFile serverFile(ServerPath(), NativeFileName::Encode(account_));
  auto server = serverFile.Read();
  server[key] = value;
  serverFile.Write(server);
  NativeEvents::Post(frames, [this] {
    if (!initialized_) return;  // heard of at the initialisation instead
    const auto changed = Pull();
    if (!changed.empty()) Raise(NativeCloudChange::ServerChange, changed);
  });
}

void NativeCloudStore::SwitchAccount(const std::string& account, int frames) {
  NativeEvents::Post(frames, [this, account] {
    // Takes effect even before initialisation, which then opens the new account's files.
    account_ = account;
    if (!initialized_) return;
    auto changed = Pull();
    // Raised even when no key changed, unlike the other pulls. The keys are differences between
    // the new account's replica and its server copy, not between the two accounts.
    Raise(NativeCloudChange::AccountChange, std::move(changed));
  });
}

// Reads the server copy directly, so it works before initialisation and may be ahead of
// GetString().
std::optional<std::string> NativeCloudStore::ServerValue(const std::string& key) const {
  const auto server = NativeJsonFile(ServerPath(), NativeFileName::Encode(account_)).Read();
  const auto found = server.find(key);
  if (found == server.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace Host
