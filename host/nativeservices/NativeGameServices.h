// The simulated platform game service: the device's local player and its sign-in, and the
// player's achievements (progress kept on the "server", per player; descriptions authored).
// Every completion arrives at the start of a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/nativeservices/NativeServicesSettings.h"

namespace Host {

struct NativeLocalUser {
  bool isAuthenticated = false;
  std::string identifier;  // empty while nobody is signed in
};

struct NativeAchievement {
  std::string identifier;
  double percentComplete = 0;
  bool completed = false;
};

struct NativeAchievementDescription {
  std::string identifier;
  std::string title;
  std::string achievedDescription;
  std::string unachievedDescription;
};

// How the achievement service answers a progress report (tests choose).
enum class NativeReportAnswer { Succeed, Fail, NoAnswer };

class NativeGameServices {
 public:
  using AuthenticateCompletion = std::function<void(bool success, const std::string& error)>;
  using AchievementsCompletion =
      std::function<void(const std::optional<std::vector<NativeAchievement>>& achievements, const std::string& error)>;
  using DescriptionsCompletion = std::function<void(
      const std::optional<std::vector<NativeAchievementDescription>>& descriptions, const std::string& error)>;
  using ReportCompletion = std::function<void(bool success, const std::string& error)>;

  NativeGameServices(const NativeServicesSettings& settings, std::string serverFolder);

  bool IsAvailable() const { return settings_.gameServicesAvailable; }
  const NativeLocalUser& LocalUser() const { return localUser_; }

  // The completion is kept: a later sign-in as someone else, or a sign-out, calls it again.
  void Authenticate(AuthenticateCompletion completion);
  // None (with an error) while nobody is signed in.
  void LoadAchievements(AchievementsCompletion completion);
  // The authored descriptions; none when the asset is missing or broken.
  void LoadAchievementDescriptions(DescriptionsCompletion completion);
  // Keeps the highest progress reported for the signed-in player.
  void ReportAchievementProgress(const std::string& identifier, double percentComplete, ReportCompletion completion);

  // Test hooks: the player signs in again as someone else, or the sign-in is lost.
  void ReauthenticateAs(const std::string& identifier, int frames = 1);
  void FailAuthentication(const std::string& error, int frames = 1);
  void SetReportAnswer(NativeReportAnswer answer) { reportAnswer_ = answer; }
  int authenticateCalls() const { return authenticateCalls_; }
  // What the server holds for a player.
  std::vector<NativeAchievement> StoredAchievements(const std::string& userId) const;

 private:
  void Answer(bool success, const std::string& error);

  NativeServicesSettings settings_;
  std::string serverFolder_;
  NativeLocalUser localUser_;
  AuthenticateCompletion completion_;
  NativeReportAnswer reportAnswer_ = NativeReportAnswer::Succeed;
  int authenticateCalls_ = 0;
};

}  // namespace Host
