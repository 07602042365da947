// A world with the save pipeline on a scripted platform service, the achievement handler, and a
// recorder standing in for the banner. Achievements are made with Make<Kind>("id").
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "achievements/Achievement.h"
#include "achievements/AchievementHandler.h"
#include "achievements/AchievementsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/nativeservices/NativeAchievements.h"
#include "persistence/PersistentState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "services/DummyGameService.h"
#include "support/WorldFixture.h"

namespace Testing {

// An in-memory service that counts saves and plays a platform with achievements when told to.
class ScriptedPlatformService : public Velmora::DummyGameService {
 public:
  // Matches the id passed to Initialize in the fixture below.
  Velmora::GameServiceId Id() const override { return Velmora::GameServiceId::GPS; }
  Velmora::GSError SaveToSlot(Velmora::SlotId slotId, const Velmora::ByteArray& dataBlob) override {
    // Counted before the base class stores the blob, so an attempt that returns an error counts
    // too.
    ++saves;
    return DummyGameService::SaveToSlot(slotId, dataBlob);
  }
  bool IsUserAuthenticated() override { return authenticated; }
  bool SupportsExternalAchievements() override { return external; }
  // Null stands for an achievement the platform has not unlocked; an id in the set is answered as
  // complete at 100. The lookup is an exact match, so case matters here.
  std::shared_ptr<const Velmora::PlatformAchievement> GetAchievement(const std::string& id) override {
    if (!unlockedOnPlatform.contains(id)) return nullptr;
    return std::make_shared<Velmora::PlatformAchievement>(Velmora::PlatformAchievement{id, 100, true});
  }
  // Null when the test has given the id no title, which lets a test cover the case of a platform
  // without a description.
  std::shared_ptr<const Velmora::PlatformAchievementDescription> GetAchievementDescription(const std::string& id) override {
    const auto found = titles.find(id);
    if (found == titles.end()) return nullptr;
    return std::make_shared<Velmora::PlatformAchievementDescription>(Velmora::PlatformAchievementDescription{id, found->second});
  }

  int saves = 0;
  // Both switches start off, so a test sees a platform without a signed-in user or external
  // achievements until it turns them on.
  bool authenticated = false;
  bool external = false;
  std::set<std::string> unlockedOnPlatform;
  std::map<std::string, std::string> titles;
};

// Keeps every report; answers none until the test calls Answer.
class HeldReports : public Host::NativeAchievements::Backend {
 public:
  struct Report {
    std::string id;
    double percent;
    Host::NativeAchievements::Completion done;
  };
  void ReportProgress(const std::string& globalId, double percent, Host::NativeAchievements::Completion done) override {
    reports.push_back({globalId, percent, std::move(done)});
  }
  // The completion is moved out before it runs, so a callback that reports again and makes the
  // vector grow cannot destroy the function being called. An index without a report throws from
  // at(), and an empty completion is skipped.
  void Answer(std::size_t index, bool success, const std::string& error = {}) {
    auto done = std::move(reports.at(index).done);
    if (done) done(success, error);
  }
  std::vector<Report> reports;
};

class AchievementsFixture : public WorldFixture {
 protected:
  AchievementsFixture() {
    service = std::make_shared<ScriptedPlatformService>();
    // The lambda reads the member at each call, so a test that assigns another service is served
    // the new one. It captures this and must not be called after the fixture is gone.
    Velmora::PersistentState::Bindings().gameService = [this] { return service; };
    manager = world->CreateObject("Persistence")->AddComponent<Velmora::PersistentStateManager>();
    manager->Initialize(Velmora::GameServiceId::GPS, [](bool, Velmora::GameServiceId) {});
    handler = world->CreateObject("Achievements")->AddComponent<Velmora::Achievements::AchievementHandler>();
    Frame();  // the handler registers when it starts
    // Takes the notifier's place on the bus and keeps ids rather than achievements, so tests can
    // compare plain strings. A fixture that brings a real notifier has to deregister this first.
    Velmora::GrandCentralDispatch::RegisterCommand<Velmora::Achievements::INotifyAchievementUnlocked,
                                                   Velmora::Achievements::AchievementPtr>(
        [this](Velmora::Achievements::AchievementPtr a) { banners.push_back(a->id); });
    // Saves made during the setup are dropped from the count, so a test that expects one save
    // means one of its own.
    service->saves = 0;
  }

  // The title is derived from the id: "idle" gets "idle title". The achievement is not handed to
  // the handler here; tests pass it on themselves.
  template <class Kind = Velmora::Achievements::Achievement>
  static std::shared_ptr<Kind> Make(const std::string& id) {
    auto achievement = std::make_shared<Kind>();
    achievement->id = id;
    achievement->displayName = id + " title";
    return achievement;
  }

  // Fetched anew on each call, so the result follows the slot that is active at that moment.
  std::shared_ptr<Velmora::TolvennsPuzzleGameSave> Save() const {
    return manager->GetActiveSlotGameSave()->As<Velmora::TolvennsPuzzleGameSave>();
  }
  // The pointer from Save() is a temporary, so the reference stays valid just as long as the
  // active save keeps this state. Do not hold it across a change of slot or save.
  Velmora::StoryPuzzleState& Puzzle() const { return *Save()->storyState->puzzleState; }
  // Writable on purpose: tests add states here to set up a save that already holds unlocks.
  std::vector<Velmora::AchievementState>& States() const { return Save()->achievementsState->achievementStates; }
  // Asks over the bus, as game code does, so the answer comes from whoever serves the request and
  // not from the saved list directly.
  Velmora::AchievementStatus StatusOf(const Velmora::Achievements::AchievementPtr& a) const {
    return Velmora::GrandCentralDispatch::Request<Velmora::Achievements::IAchievement, Velmora::Achievements::AchievementPtr,
                                                  Velmora::AchievementStatus>(a);
  }
  // The list is taken by value and moved on, so a caller can pass a braced list.
  void Unlock(Velmora::Achievements::AchievementList list, bool notify = true) {
    Velmora::GrandCentralDispatch::Command<Velmora::Achievements::IUnlockAchievements, Velmora::Achievements::AchievementList,
                                           bool>(std::move(list), notify);
  }

  std::shared_ptr<ScriptedPlatformService> service;
  // Both pointers are borrowed from objects in the world and dangle once a test destroys those
  // objects.
  Velmora::PersistentStateManager* manager = nullptr;
  Velmora::Achievements::AchievementHandler* handler = nullptr;
  // Ids in order of arrival with repeats kept, so a double notification shows up as a second
  // entry.
  std::vector<std::string> banners;
};

}  // namespace Testing
