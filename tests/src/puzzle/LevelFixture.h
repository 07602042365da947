// A bare world for the win screen and the level scripts: the game's assets, a save manager on a
// service that counts rating prompts and saves, the game's configuration with awareness items, a
// stand-in current puzzle on the bus and a main camera of a chosen aspect.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "persistence/PersistentState.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "services/DummyGameService.h"
#include "support/LogMentions.h"
#include "support/WorldFixture.h"
#include "ui/config/PrequelGameConfig.h"

namespace Testing {

// Stands in for the platform service (the binding the save manager asks for it).
class CountingGameService : public Velmora::DummyGameService {
 public:
  Velmora::GameServiceId Id() const override { return Velmora::GameServiceId::GPS; }
  Velmora::GSError SaveToSlot(Velmora::SlotId slotId, const Velmora::ByteArray& dataBlob) override {
    ++saves;
    return DummyGameService::SaveToSlot(slotId, dataBlob);
  }
  void RateGame() override { ++ratePrompts; }
  int saves = 0;
  int ratePrompts = 0;
};

class LevelFixture : public WorldFixture {
 protected:
  using Bus = Velmora::GrandCentralDispatch;

  explicit LevelFixture(float aspect = 16.0f / 9.0f) {
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    Host::Log::SetCapture(true);
    Host::Log::ClearCaptured();
    Host::AudioLog::Clear();
    Host::AudioCatalogue::Load("Audio/Catalogue");
    Host::GameObject* cameraObject = world->CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Host::Camera>();
    camera->SetAspect(aspect);

    service = std::make_shared<CountingGameService>();
    Velmora::PersistentState::Bindings().gameService = [this] { return service; };
    manager = world->CreateObject("Persistence")->AddComponent<Velmora::PersistentStateManager>();
    manager->Initialize(Velmora::GameServiceId::GPS, [](bool, Velmora::GameServiceId) {});
    service->saves = 0;

    for (const char* id : {"Tolvenn Homes", "Tolvenn Songs", "Tolvenn Trades"}) {
      Velmora::UI::TolvennAwarenessItem item;
      item.nameID = id;
      item.displayName = id;
      config.gameFlowConfigs.awarenessItems.push_back(item);
    }
    Bus::RegisterRequest<Velmora::IMainGameConfig, Velmora::GameConfig*>(
        Host::Delegate<Velmora::GameConfig*()>([this]() -> Velmora::GameConfig* { return &config; }));
    Bus::RegisterRequest<Velmora::GameConfig>(Host::Delegate<Velmora::GameConfig*()>([this]() -> Velmora::GameConfig* { return &config; }));
    puzzle.nameId = "Puzzle Test";
    Bus::RegisterRequest<Velmora::Puzzle::ICurrentPuzzle, Velmora::Puzzle::PuzzleStoryElement*>(
        Host::Delegate<Velmora::Puzzle::PuzzleStoryElement*()>([this] { return &puzzle; }));
  }
  ~LevelFixture() override {
    world.reset();
    Bus::Clean();
    Host::Log::SetCapture(false);
  }

  std::shared_ptr<Velmora::TolvennsPuzzleGameSave> Save() const {
    return manager->GetActiveSlotGameSave()->As<Velmora::TolvennsPuzzleGameSave>();
  }
  std::vector<std::string>& Unlocked() const { return Save()->unlocksState->unlockedBonusItemIDs; }
  // Whole frames for `seconds` at the fixture's step (and one more for float drift).
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f) + 1); }

  Host::Camera* camera = nullptr;
  std::shared_ptr<CountingGameService> service;
  Velmora::PersistentStateManager* manager = nullptr;
  Velmora::UI::PrequelGameConfig config;
  Velmora::Puzzle::PuzzleStoryElement puzzle;
};

}  // namespace Testing
