#include "menus/MainMenuDemoController.h"

#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/PersistentStateManager.h"
#include "story/StorylineManager.h"
#include "ui/config/KeptGameConfigs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;

void MakeActive(const MainMenuItem& item) {
  GameConfig* config = KeptGameConfig(item.config, "Main menu item configuration");
  if (config && Bus::IsCommandRegistered<ISetActiveGameConfig, GameConfig*>()) Bus::Command<ISetActiveGameConfig, GameConfig*>(config);
}
}  // namespace

void MainMenuDemoController::Awake() {
  mainGameConfig = MainPrequelConfig();
  // A scene built without the game's start-up (a scene check) has no configuration to check.
  if (!mainGameConfig) return;
  const std::size_t count = mainGameConfig->mainMenuItems.size();
  if (count != RequiredMenuItems)
    Host::Log::ErrorFormat("Main Game Config expected to contain exactly 3 main menu items, but encountered {0} instead.", count);
}

const MainMenuItem* MainMenuDemoController::ItemAt(int index) const {
  // Mended: with fewer items than the three the demo relies on, the buttons indexed past the list.
  // Each button is refused with a line instead.
  if (!mainGameConfig || index >= static_cast<int>(mainGameConfig->mainMenuItems.size())) {
    Host::Log::ErrorFormat("The demo menu has no main menu item {0}; the button does nothing.", index);
    return nullptr;
  }
  return &mainGameConfig->mainMenuItems[index];
}

void MainMenuDemoController::ContinueWithoutSaveBasedOn(const MainMenuItem& item) {
  auto* saves = PersistentStateManager::Instance();
  auto* story = Story::StorylineManager::Instance();
  const Story::StoryElement* start = Story::StorylineManager::FindStoryElement(item.startingStoryElement);
  // The element is looked up before the save is put aside, so a wrong item never strands the player
  // on a throw-away save.
  if (!saves || !story || !start) {
    Host::Log::ErrorFormat("The demo's starting story element '{0}' is not in the storyline.", item.startingStoryElement);
    return;
  }
  saves->UseAndResetDummyGameService();
  MakeActive(item);
  story->SetCurrentStoryElement(start);
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
}

void MainMenuDemoController::ContinueToStory() {
  const MainMenuItem* item = ItemAt(0);
  if (!item) return;
  if (!mainGameConfig->commonSettings.enableSaving) {
    ContinueWithoutSaveBasedOn(*item);
    return;
  }
  auto* saves = PersistentStateManager::Instance();
  auto* story = Story::StorylineManager::Instance();
  if (!saves || !story) return;
  saves->RestoreSidelinedGameService();
  MakeActive(*item);
  story->InitializeFromSave();
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::FromSave);
}

void MainMenuDemoController::ContinueToTutorial() {
  if (const MainMenuItem* item = ItemAt(1)) ContinueWithoutSaveBasedOn(*item);
}

void MainMenuDemoController::ContinueToOfficePuzzle() {
  if (const MainMenuItem* item = ItemAt(2)) ContinueWithoutSaveBasedOn(*item);
}

void MainMenuDemoController::Describe(Host::ComponentSchema<MainMenuDemoController>& s) {
  s.Method("ContinueToStory", &MainMenuDemoController::ContinueToStory);
  s.Method("ContinueToTutorial", &MainMenuDemoController::ContinueToTutorial);
  s.Method("ContinueToOfficePuzzle", &MainMenuDemoController::ContinueToOfficePuzzle);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::MainMenuDemoController)
