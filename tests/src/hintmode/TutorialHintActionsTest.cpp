// The tutorial's hint actions on the real hint mode of the puzzle HUD: its commands reach the hint
// window and the hint-mode controller, its marker switch spares the Grassland marker, and a marker
// tap reaches the tutorial's conversation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hints/ColumnHintTarget.h"
#include "hints/CustomEnvironmentHintTarget.h"
#include "hints/EnvironmentHintIndicator.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/ui/UIButton.h"
#include "puzzle/PuzzleKeys.h"
#include "sequencer/CustomSequenceActionRegistrar.h"
#include "src/hintmode/HintHudFixture.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Util.h"

namespace {

using namespace Velmora::Puzzle::Hints;
namespace Custom = Velmora::Custom::DialogueSystem;

class TutorialHintActions : public Testing::HintHudFixture {
 protected:
  void SetUp() override {
    Open(1);
    tutorial = world->CreateObject("Tutorial")->AddComponent<Velmora::Tutorial::TutorialController>();
    Velmora::Tutorial::Util::MessagePosted().AddListener({this, &TutorialHintActions::OnMessage});
  }
  void TearDown() override { Velmora::Tutorial::Util::MessagePosted().RemoveListener({this, &TutorialHintActions::OnMessage}); }

  void Fire(const std::string& action, std::vector<Custom::CustomActionParam> params = {}) {
    auto* inst = Custom::CustomSequenceActionRegistrar::Instance()->GetActionInstance(action);
    ASSERT_NE(inst, nullptr) << action;
    for (std::size_t i = 0; i < params.size() && i < inst->Params().size(); ++i) *inst->Params()[i] = params[i];
    inst->Perform();
  }
  static Custom::CustomActionParam Bool(bool value) {
    return {Custom::CustomActionDataType::Bool, value, 0, 0, ""};
  }
  // A clickable world marker over a custom target of that name.
  EnvironmentHintIndicator* Marker(const std::string& targetName) {
    auto* target = world->CreateObject(targetName)->AddComponent<CustomEnvironmentHintTarget>();
    auto* object = world->CreateObject("Marker " + targetName);
    object->AddComponent<Host::UIButton>();
    auto* marker = object->AddComponent<EnvironmentHintIndicator>();
    marker->Initialize(target->AsTarget(), [this](HintIndicator*) { ++markerActions; });
    return marker;
  }

  Velmora::Tutorial::TutorialController* tutorial = nullptr;
  std::vector<std::string> messages;
  int markerActions = 0;

 private:
  void OnMessage(const std::string& message) { messages.push_back(message); }
};

// The tutorial once sent this command under a key of its own, which nothing handled.
TEST_F(TutorialHintActions, CancelButtonCommandOfTheTutorialReachesTheHintWindow) {
  Host::GameObject* cancel = window->cancelButton.Get()->gameObject();
  Fire("show-hint-purchase-cancel-button", {Bool(false)});
  EXPECT_FALSE(cancel->activeSelf());
  Fire("show-hint-purchase-cancel-button", {Bool(true)});
  EXPECT_TRUE(cancel->activeSelf());
}

// The hint actions were empty slots until the hint mode was bound to them.
TEST_F(TutorialHintActions, HintMenuAndHintButtonActionsActOnTheRealHintMode) {
  Fire("hide-hint-menu");
  EXPECT_TRUE(mode->IsHintModeEnabled()) << "it switches hint mode over, whichever state it is in";
  EXPECT_TRUE(window->IsShown());
  Fire("hide-hint-menu");
  EXPECT_FALSE(mode->IsHintModeEnabled());

  Host::Log::SetCapture(true);
  Fire("startup-hint-button-anim-timer");
  Frames(60 * 301);
  EXPECT_TRUE(Host::Log::Contains("~~~~~~~~~~~~~~~~~~~~~ Animating Hint Button ~~~~~~~~~~~~~~~~~~~~~"));
  Fire("cancel-hint-button-anim-timer");
}

TEST_F(TutorialHintActions, NonGrasslandMarkersAreSwitchedOffAndAllComeBack) {
  EnvironmentHintIndicator* grassland = Marker("Grassland");
  EnvironmentHintIndicator* home = Marker("Home");
  grassland->Enable(false);  // left as it is, whatever it was
  Fire("disable-non-grassland-hints");
  EXPECT_FALSE(home->Button()->interactable);
  EXPECT_FALSE(grassland->Button()->interactable);
  grassland->Enable(true);
  Fire("disable-non-grassland-hints");
  EXPECT_TRUE(grassland->Button()->interactable) << "the Grassland marker is spared";
  EXPECT_FALSE(home->Button()->interactable);
  Fire("reenable-hints");
  EXPECT_TRUE(home->Button()->interactable);
  EXPECT_TRUE(grassland->Button()->interactable);
}

// Part 2's column markers: the tutorial lists the scene's custom targets (none in part 1) and wires a
// marker to a column so that its click opens the hint window.
TEST_F(TutorialHintActions, ColumnMarkerOpensTheHintWindow) {
  auto* column = world->CreateObject("Column 2")->AddComponent<ColumnHintTarget>();
  const auto targets = tutorial->GetCustomEnvironmentHintTargets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), column), targets.end());
  auto* object = world->CreateObject("Column Marker");
  object->AddComponent<Host::UIButton>();
  auto* marker = object->AddComponent<EnvironmentHintIndicator>();
  tutorial->InitializeEnvironmentHint(marker, column);
  ASSERT_FALSE(window->IsShown());
  marker->Button()->Press();
  EXPECT_TRUE(window->IsShown());
}

// No marker ever announced its tap, so the tutorial's "HintIndicatorClicked" never came.
TEST_F(TutorialHintActions, MarkerTapReachesTheTutorialAfterTheMarkersOwnAction) {
  EnvironmentHintIndicator* marker = Marker("Grassland");
  // The tutorial's set-up makes its listeners (it finds no actors or board here, which it logs).
  Bus::Broadcast<Velmora::Puzzle::IInitializeCustomPuzzleController, Velmora::Puzzle::PuzzleLoadMode, Velmora::FlowState>(
      Velmora::Puzzle::PuzzleLoadMode::Normal, Velmora::FlowState::Initial);
  marker->Button()->Press();
  EXPECT_EQ(markerActions, 1);
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "HintIndicatorClicked"), 1);
}

}  // namespace
