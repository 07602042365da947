// The bundled game booted headless on a fresh data folder, with ways into the extras screen, the
// fact scene and the promotion screen, and the player's back key.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "effects/BackButtonManager.h"
#include "extras/UnlocksEngine.h"
#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/input/TouchSource.h"
#include "host/objects/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/ui/UIButton.h"
#include "menus/MainMenuEngine.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "transition/UnlocksEngineSpecs.h"

namespace Testing {

// The back key as the platform reports it: released in the frame after the test asks.
class BackKeyInput : public Host::TouchSource {
 public:
  Host::InputFrame Sample(std::int64_t, double) override {
    Host::InputFrame frame;
    frame.backKeyReleased = backKey_;
    backKey_ = false;
    return frame;
  }
  void ReleaseBackKey() { backKey_ = true; }

 private:
  bool backKey_ = false;
};

class ExtrasFixture : public WorldFixture {
 protected:
  ExtrasFixture() {
    Host::DataFolder::Use(data.path());
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    input = std::make_shared<BackKeyInput>();
    Host::Input::SetSource(input);
    EXPECT_TRUE(Velmora::GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
  }
  ~ExtrasFixture() override {
    Host::Input::SetSource(nullptr);
    Host::Analytics::Install(nullptr);
  }

  std::shared_ptr<Velmora::TolvennsPuzzleGameSave> Save() const { return Velmora::UI::MainMenuEngine::ActiveSave(); }

  // Steps until a new engine of type E (not the one current when asked) is current and has started.
  template <class E>
  bool WaitForEngine(float seconds = 20) {
    const auto before = Velmora::EngineSwitcher::CurrentEngine();
    return world->StepUntil([&] {
      auto engine = Velmora::EngineSwitcher::GetCurrentEngine<E>();
      return engine && engine != before && engine->IsAvailable() && Velmora::GameBoot::FirstEngineStarted();
    }, static_cast<int>(seconds * 60), FrameStep);
  }
  void OpenExtras(Velmora::UI::UnlockType tab) {
    ASSERT_TRUE(Velmora::EngineSwitcher::SwitchEngines(std::make_shared<Velmora::Transition::UnlocksEngineSpecs>(nullptr, tab)));
    ASSERT_TRUE(WaitForEngine<Velmora::UI::UnlocksEngine>());
  }
  template <class C>
  C* Find() const { return world->FindObjectOfType<C>(true); }
  // The button's authored click, as a tap on it gives.
  void Press(Host::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<Host::UIButton>();
    ASSERT_NE(button, nullptr) << object->name;
    ASSERT_TRUE(button->Press()) << object->name;
  }
  // One release of the back key, and the second the manager blocks the next one for.
  void BackKey() {
    input->ReleaseBackKey();
    Frames(61);
  }

  TempFolder data;
  std::shared_ptr<BackKeyInput> input;
};

}  // namespace Testing
