// A world holding the game's start-up objects, booted from a small fixture scene and configuration,
// with a recording of what happened in which frame.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "framework/PrimaryEngine.h"
#include "framework/SecondaryEngine.h"
#include "game/GameManager.h"
#include "host/loop/Time.h"
#include "host/render/VideoPlayer.h"
#include "support/WorldFixture.h"
#include "ui/config/PrequelGameConfig.h"

namespace Testing {

// What happened, in order, with the frame of each event.
struct EventLog {
  std::vector<std::pair<std::int64_t, std::string>> events;

  void Add(std::string name) { events.emplace_back(Host::Time::frameCount(), std::move(name)); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.second);
    return names;
  }
  // Frame of the first event of that name; -1 when it never happened.
  std::int64_t FrameOf(const std::string& name) const {
    for (const auto& e : events)
      if (e.second == name) return e.first;
    return -1;
  }
  void Clear() { events.clear(); }
};

inline EventLog& Events() {
  static EventLog log;
  return log;
}

// Records its life on the shared event log under its tag; stops like a real one.
template <int N>
class RecordingSecondaryEngine : public Velmora::SecondaryEngine<RecordingSecondaryEngine<N>> {
 public:
  Host::Routine StartEngine(std::shared_ptr<Velmora::IEngine> parent, Velmora::IEngine::NewCurrentEngine) override {
    this->parentEngine = parent;
    Events().Add("secondary" + std::to_string(N) + ".Start");
    co_yield nullptr;
  }
  Host::Routine StopEngine() override {
    this->SetAvailable(false);
    Events().Add("secondary" + std::to_string(N) + ".Stop");
    co_yield nullptr;
  }
  void UnloadAllScenes() override {
    Events().Add("secondary" + std::to_string(N) + ".Unload");
    Velmora::SecondaryEngine<RecordingSecondaryEngine<N>>::UnloadAllScenes();
  }
};

// A primary engine that follows the standard start with one secondary engine, recording each step.
template <int N>
class RecordingEngine : public Velmora::PrimaryEngine<RecordingEngine<N>> {
 public:
  using Base = Velmora::PrimaryEngine<RecordingEngine<N>>;
  explicit RecordingEngine(std::string scene = "") { this->defaultScene = std::move(scene); }

  Host::Routine StartEngine(std::shared_ptr<Velmora::IEngine> previous, Velmora::IEngine::NewCurrentEngine cb) override {
    Events().Add(Tag() + ".StartEngine");
    return this->StandardStart(std::move(previous), std::move(cb));
  }
  void UnloadAllScenes() override {
    Base::UnloadAllScenes();
    Events().Add(Tag() + ".Unload" + (Velmora::GameManager::CurrentEngine().get() == this ? " (still current)" : ""));
    if (onUnloaded) onUnloaded();
  }
  void SetLoading(std::shared_ptr<const Velmora::Transition::LoadingSceneData> data) { this->SetLoadingSceneData(std::move(data)); }
  float WaitTime() const { return this->DetermineTransitionWaitTime(); }

  std::function<void()> onUnloaded;
  // Asks for the secondary engine again, as a second pause would.
  Host::Routine StartSecondaryAgain() { return this->CreateAndStartSecondaryEngineIfNull(secondary_); }
  std::size_t SecondaryEngineCount() const { return this->loadedEngines.size(); }

 protected:
  Host::Routine StartSecondaryEngines() override {
    Events().Add(Tag() + (Velmora::GameManager::CurrentEngine().get() == this ? ".Current" : ".NotCurrent"));
    co_yield this->CreateAndStartSecondaryEngineIfNull(secondary_);
  }
  void InitGame() override {
    Events().Add(Tag() + ".Init");
    Base::InitGame();
  }
  void StartMusic() override { Events().Add(Tag() + ".Music"); }
  void StartGame() override {
    Base::StartGame();
    this->SetAvailable(true);
    Events().Add(Tag() + ".Available");
  }
  void StopGame() override {
    Events().Add(Tag() + ".StopBroadcast");
    Base::StopGame();
  }
  static std::string Tag() { return "engine" + std::to_string(N); }

 private:
  std::shared_ptr<RecordingSecondaryEngine<N>> secondary_;
};

// Start records of any type, for the test engines.
class TestSpecs : public Velmora::EngineSpecs {
 public:
  explicit TestSpecs(Velmora::EngineType type) : EngineSpecs(type) {}
};

// A world whose start-up objects come from the fixture scene "Boot"; the GameManager is made by the
// test with the configuration it wants, before the scene's other objects wake.
class BootFixture : public WorldFixture {
 protected:
  BootFixture() { Events().Clear(); }

  std::shared_ptr<Velmora::UI::PrequelGameConfig> Config() {
    auto config = std::make_shared<Velmora::UI::PrequelGameConfig>();
    config->productivitySettings.skipSplashScreen = true;
    config->commonSettings.enableSaving = false;
    return config;
  }

  // Builds the GameManager (waking first), then loads the start-up objects of "Boot".
  Velmora::GameManager* Boot(std::shared_ptr<Velmora::GameConfig> config, bool developerMode) {
    auto* object = world->CreateObject("Game Manager");
    object->SetActive(false);
    auto* manager = object->AddComponent<Velmora::GameManager>();
    manager->developerMode = developerMode;
    manager->gameConfigAsset = std::move(config);
    // A splash video that ends only when a test plays it.
    splash = world->CreateObject("Splash")->AddComponent<Host::VideoPlayer>();
    manager->dravoSplashScreenAnimation = Host::Handle<Host::VideoPlayer>(splash);
    if (beforeWake) beforeWake(*manager);
    object->SetActive(true);
    world->LoadSceneAsync("Boot", Host::LoadSceneMode::Additive);
    Frame();
    return manager;
  }

  Host::VideoPlayer* splash = nullptr;
  // Runs on the game manager just before it wakes (scene data a test wants to set).
  std::function<void(Velmora::GameManager&)> beforeWake;

  bool StepUntilAvailable(const std::shared_ptr<Velmora::IEngine>& engine, int maxFrames = 60 * 20) {
    return world->StepUntil([&] { return Velmora::GameManager::CurrentEngine() == engine && engine->IsAvailable(); },
                            maxFrames, FrameStep);
  }
};

}  // namespace Testing
