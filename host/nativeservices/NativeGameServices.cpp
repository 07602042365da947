/*
 * Answers sign-in, achievement and report calls by posting closures to NativeEvents, which read or
 * change the state on the frame they run. The local user is the shared state: sign-in closures set
 * it and then call the one kept completion, while achievement loads and reports check it on
 * delivery. Progress lives in one JSON object file per player, mapping achievement identifier to
 * percent. The closures hold a plain this, so they must run or be dropped before the object goes.
 */
#include "host/nativeservices/NativeGameServices.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/nativeservices/NativeEvents.h"
#include "host/nativeservices/NativeFileName.h"
#include "host/nativeservices/NativeJsonFile.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {
// The player "player-1" gets achievements/u-player-1.json under the server folder.
NativeJsonFile AchievementsFile(const std::string& serverFolder, const std::string& userId) {
  return NativeJsonFile(serverFolder + "/achievements", NativeFileName::Encode(userId));
}
}  // namespace

NativeGameServices::NativeGameServices(const NativeServicesSettings& settings, std::string serverFolder)
    : settings_(settings), serverFolder_(std::move(serverFolder)) {
  // This sign-in calls no completion; a caller learns of it from LocalUser or by authenticating.
  if (settings_.gameServicesAvailable && settings_.authenticatedAtStart)
    localUser_ = {true, settings_.localUserId};
}

void NativeGameServices::Authenticate(AuthenticateCompletion completion) {
  ++authenticateCalls_;
  // Replaces any earlier completion, so a sign-in still on its way answers to the newest one.
  completion_ = std::move(completion);
  if (!IsAvailable()) {
    NativeEvents::Post(1, [this] { Answer(false, "Game services are not available on this device."); });
    return;
  }
  NativeEvents::Post(settings_.authenticationFrames, [this] {
    if (settings_.authenticationSucceeds) {
      // Set before the answer, so that the completion already sees the new player in LocalUser.
      localUser_ = {true, settings_.localUserId};
      Answer(true, {});
    } else {
      localUser_ = {};
      Answer(false, settings_.authenticationError);
    }
  });
}

// Leaves the availability setting and the call count alone. If no completion is kept by then, only
// the local user changes.
void NativeGameServices::ReauthenticateAs(const std::string& identifier, int frames) {
  NativeEvents::Post(frames, [this, identifier] {
    localUser_ = {true, identifier};
    Answer(true, {});
  });
}

void NativeGameServices::FailAuthentication(const std::string& error, int frames) {
  NativeEvents::Post(frames, [this, error] {
    localUser_ = {};
    Answer(false, error);
  });
}

// Does nothing when no completion has been kept.
void NativeGameServices::Answer(bool success, const std::string& error) {
  // A copy: the completion may authenticate again and replace the kept one.
  if (auto completion = completion_) completion(success, error);
}

void NativeGameServices::LoadAchievements(AchievementsCompletion completion) {
  NativeEvents::Post(1, [this, completion = std::move(completion)] {
    // Checked on delivery, so a sign-in or sign-out that lands while the request waits decides the
    // result.
    if (!localUser_.isAuthenticated) {
      completion(std::nullopt, "The local player is not authenticated.");
      return;
    }
    completion(StoredAchievements(localUser_.identifier), {});
  });
}

void NativeGameServices::LoadAchievementDescriptions(DescriptionsCompletion completion) {
  NativeEvents::Post(1, [this, completion = std::move(completion)] {
    const auto json = Resources::LoadJson(settings_.achievementsAsset);
    if (!json || !json->contains("achievements") || !(*json)["achievements"].is_array()) {
      Log::ErrorFormat("Native services: the achievement descriptions {0} are missing or have no achievements list.",
                       settings_.achievementsAsset);
      completion(std::nullopt, "No achievement descriptions.");
      return;
    }
    std::vector<NativeAchievementDescription> descriptions;
    const auto& entries = (*json)["achievements"];
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto& entry = entries[i];
      if (!entry.is_object() || !entry.contains("identifier") || !entry["identifier"].is_string()) {
        Log::ErrorFormat("Native services: an achievement description in {0} has no identifier; it is skipped.",
                         settings_.achievementsAsset);
        continue;
      }
      // A text that is not one skips its description (named by its place) instead of throwing out of
      // the event that delivers the list.
      try {
        const auto text = [&entry](const char* key) {
          // An absent text becomes an empty string; one of another type throws, and the catch
          // below skips the entry.
          return ReadAt(key, [&] { return entry.value(key, std::string{}); });
        };
        descriptions.push_back({entry["identifier"].get<std::string>(), text("title"), text("achievedDescription"),
                                text("unachievedDescription")});
      } catch (const std::exception& e) {
        Log::ErrorFormat("Native services: {0}: achievements[{1}]: {2}; it is skipped.", settings_.achievementsAsset, i,
                         e.what());
      }
    }
    // Skipped entries do not fail the load: the list may arrive shorter than authored, or even
    // empty.
    completion(descriptions, {});
  });
}

void NativeGameServices::ReportAchievementProgress(const std::string& identifier, double percentComplete,
                                                   ReportCompletion completion) {
  // Taken at the call, so a later SetReportAnswer does not change reports already on their way.
  const NativeReportAnswer answer = reportAnswer_;
  // The completion is dropped without ever being called.
  if (answer == NativeReportAnswer::NoAnswer) return;
  NativeEvents::Post(1, [this, identifier, percentComplete, answer, completion = std::move(completion)] {
    if (!localUser_.isAuthenticated) {
      completion(false, "The local player is not authenticated.");
      return;
    }
    if (answer == NativeReportAnswer::Fail) {
      completion(false, "The achievement service could not be reached.");
      return;
    }
    const auto file = AchievementsFile(serverFolder_, localUser_.identifier);
    auto stored = file.Read();
    const double before = stored.value(identifier, 0.0);
    // With 60 stored, a report of 40 keeps 60 and a report of 130 stores 100.
    stored[identifier] = std::clamp(std::max(before, percentComplete), 0.0, 100.0);
    const auto written = file.Write(stored);
    // Success here means the file was written; otherwise the caller gets the storage error.
    completion(static_cast<bool>(written), written.error);
  });
}

std::vector<NativeAchievement> NativeGameServices::StoredAchievements(const std::string& userId) const {
  std::vector<NativeAchievement> achievements;
  // Kept in a named variable because items() only refers to the object, which must outlive the
  // loop.
  const auto stored = AchievementsFile(serverFolder_, userId).Read();
  for (const auto& [identifier, value] : stored.items()) {
    // A value that is not a number counts as 0 percent instead of throwing.
    const double percent = value.is_number() ? value.get<double>() : 0.0;
    achievements.push_back({identifier, percent, percent >= 100.0});
  }
  return achievements;
}

}  // namespace Host
