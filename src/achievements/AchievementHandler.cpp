/*
 * Carries an unlock from the bus to the save. A command puts the achievement on the pending list
 * and starts a routine, which reports to the platform when a signed-in service supports it, waits
 * for the answer or the timeout, asks for the banner, marks the saved entry Unlocked and takes the
 * achievement off the list. The routine that empties the list triggers the save, so overlapping
 * unlocks share one. A failed or unanswered report does not stop the local unlock. Start has to
 * run before the bus can reach the handler, and OnDestroy takes the registrations back.
 */
#include "achievements/AchievementHandler.h"

#include <algorithm>
#include <cctype>

#include "achievements/AchievementsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/nativeservices/NativeAchievements.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "services/IGameService.h"

HOST_REGISTER_COMPONENT(Velmora::Achievements::AchievementHandler)

namespace Velmora::Achievements {

// Nothing here is authored in the scene, so the schema stays empty.
void AchievementHandler::Describe(Host::ComponentSchema<AchievementHandler>& /*s*/) {
}

namespace {
using UnlockOne = Host::Delegate<void(AchievementPtr, bool)>;
using UnlockMany = Host::Delegate<void(AchievementList, bool)>;

std::shared_ptr<TolvennsPuzzleGameSave> ActiveRecord() { return SharedActiveGameSave(); }

// Asks whether a service is registered before requesting it, so a game running without one gets
// null and the unlock stays local.
IGameService* CurrentGameService() {
  if (!GrandCentralDispatch::IsRequestRegistered<IGameService>()) return nullptr;
  return GrandCentralDispatch::Request<IGameService>();
}

// What one platform report has heard so far; shared with its completion, which may come late or never.
struct PlatformReport {
  // Cleared by the platform's answer, success or failure alike, or at once when the service
  // already has the achievement.
  bool waiting = true;
  // Set at the timeout; an answer arriving later is then neither logged nor counted.
  bool givenUp = false;
};
}  // namespace

void AchievementHandler::Start() {
  GrandCentralDispatch::RegisterCommand<IUnlockAchievements, AchievementPtr, bool>(
      UnlockOne(this, &AchievementHandler::OnUnlockAchievement));
  GrandCentralDispatch::RegisterCommand<IUnlockAchievements, AchievementList, bool>(
      UnlockMany(this, &AchievementHandler::OnUnlockAchievements));
  GrandCentralDispatch::RegisterRequest<IAchievement, AchievementPtr, AchievementStatus>(
      {this, &AchievementHandler::GetAchievementStatus});
  registered_ = true;
}

void AchievementHandler::OnDestroy() {
  // A handler destroyed before Start ran has registered nothing and must not deregister these
  // keys.
  if (!registered_) return;
  GrandCentralDispatch::DeregisterCommand<IUnlockAchievements, AchievementPtr, bool>();
  GrandCentralDispatch::DeregisterCommand<IUnlockAchievements, AchievementList, bool>();
  GrandCentralDispatch::DeregisterRequest<IAchievement, AchievementPtr, AchievementStatus>();
  registered_ = false;
}

void AchievementHandler::OnUnlockAchievement(AchievementPtr achievement, bool notifyPlayer) {
  if (!achievement) {
    Host::Log::Warning("An unlock without an achievement was ignored.");
    return;
  }
  // Listed before the routine starts, because the routine removes the entry at its end and the
  // save depends on the list being empty. The same achievement sent twice is listed twice, and
  // each routine removes one entry.
  _activeAchievements.push_back(achievement);
  StartCoroutine(UnlockAchievement(std::move(achievement), notifyPlayer));
}

void AchievementHandler::OnUnlockAchievements(AchievementList achievements, bool notifyPlayer) {
  for (AchievementPtr& achievement : achievements) OnUnlockAchievement(std::move(achievement), notifyPlayer);
}

// The four-iterator std::equal also compares lengths, so "Speed3" does not match "Speed30", while
// "SPEED30" does. The characters are taken as unsigned char because std::tolower is undefined for
// negative values.
bool AchievementHandler::SameId(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

AchievementState* AchievementHandler::FindAchievementState(const Achievement& achievement) const {
  const auto record = ActiveRecord();
  if (!record) return nullptr;
  // Even a plain status query may attach this empty holder to the record, though it adds no entry.
  // CreateOrGetAchievementState relies on it when it dereferences achievementsState without a
  // check.
  if (!record->achievementsState) record->achievementsState = std::make_shared<AchievementsState>();
  auto& states = record->achievementsState->achievementStates;
  const auto found = std::find_if(states.begin(), states.end(),
                                  [&](const AchievementState& state) { return SameId(state.achievementId, achievement.id); });
  // Points into the record's own list, so use it at once and look it up again after anything that
  // could add entries or change the active record.
  return found == states.end() ? nullptr : &*found;
}

AchievementStatus AchievementHandler::GetAchievementStatus(AchievementPtr achievement) {
  if (!achievement) return AchievementStatus::Hidden;
  const AchievementState* state = FindAchievementState(*achievement);
  return state ? state->status : AchievementStatus::Hidden;
}

AchievementState* AchievementHandler::CreateOrGetAchievementState(const Achievement& achievement) {
  if (AchievementState* state = FindAchievementState(achievement)) return state;
  const auto record = ActiveRecord();
  if (!record) return nullptr;
  auto& states = record->achievementsState->achievementStates;
  states.push_back({achievement.id, AchievementStatus::Hidden});
  return &states.back();
}

void AchievementHandler::TriggerSaveIfNoActiveAchievements() {
  // With three overlapping unlocks, the first two to finish still find entries here and return;
  // the third finds the list empty and saves.
  if (!_activeAchievements.empty()) return;
  SaveActiveGameSave();
}

Host::Routine AchievementHandler::UnlockAchievement(AchievementPtr achievement, bool notifyPlayer) {
  IGameService* service = CurrentGameService();
  // The service pointer is used only before the first yield, so the routine does not depend on the
  // service living through the wait.
  if (service && service->SupportsExternalAchievements() && service->IsUserAuthenticated()) {
    auto report = std::make_shared<PlatformReport>();
    if (service->GetAchievement(achievement->id)) {
      Host::Log::InfoFormat("Achievement is already unlocked in game service: {0}.", achievement->id);
      report->waiting = false;
    } else {
      // The completion holds the report weakly and copies the id, so it can arrive after the
      // routine has ended without touching the routine's frame.
      std::weak_ptr<PlatformReport> heard = report;
      const std::string id = achievement->id;
      Host::NativeAchievements::ReportProgress(id, 100.0, [heard, id](bool success, const std::string& error) {
        const auto live = heard.lock();
        if (!live || live->givenUp) return;  // the routine already treated the report as failed
        if (success)
          Host::Log::InfoFormat("Achievement {0} was updated successfully.", id);
        else
          Host::Log::ErrorFormat("Achievement {0} was updated unsuccessfully. Error: {1}", id, error);
        // If the answer comes before ReportProgress returns, the loop below is skipped and the
        // unlock goes on without a yield.
        live->waiting = false;
      });
    }
    float waited = 0;
    while (report->waiting) {
      // Tested before yielding, with waited counted in unscaled time so that a slowed or paused
      // game still reaches the limit. At 0.25 s a frame, waited is 30 after 120 yields and the
      // report is given up.
      if (waited >= PlatformReportTimeoutInSeconds) {
        report->givenUp = true;
        Host::Log::ErrorFormat("Achievement {0} was updated unsuccessfully. Error: {1}", achievement->id,
                               Host::Format("no answer within {0} seconds", PlatformReportTimeoutInSeconds));
        break;
      }
      co_yield nullptr;
      waited += Host::Time::unscaledDeltaTime();
    }
  }

  if (AchievementState* state = CreateOrGetAchievementState(*achievement)) {
    // An entry that is already Unlocked gets no second banner, so of two pending unlocks of one
    // achievement the later one to arrive here stays silent. It still leaves the pending list
    // below.
    if (state->status != AchievementStatus::Unlocked) {
      // The banner command may run anything; the entry is found again afterwards.
      if (notifyPlayer) GrandCentralDispatch::Command<INotifyAchievementUnlocked, AchievementPtr>(achievement);
      // The status changes after the banner command, so a receiver that asks for the status during
      // the command does not see this unlock yet.
      if (AchievementState* after = CreateOrGetAchievementState(*achievement)) after->status = AchievementStatus::Unlocked;
    }
  } else {
    Host::Log::WarningFormat("No active save record: the unlock of achievement {0} is not saved.", achievement->id);
    if (notifyPlayer) GrandCentralDispatch::Command<INotifyAchievementUnlocked, AchievementPtr>(achievement);
  }

  // Reached with or without a save record and whatever the platform said; an entry left behind
  // would hold back all later saves.
  const auto pending = std::find(_activeAchievements.begin(), _activeAchievements.end(), achievement);
  if (pending != _activeAchievements.end()) _activeAchievements.erase(pending);
  TriggerSaveIfNoActiveAchievements();
}

}  // namespace Velmora::Achievements
