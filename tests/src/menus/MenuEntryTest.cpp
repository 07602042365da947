// The main menu of the bundled game as the story enters and leaves it: it names where the player came
// from, plays its own music, and takes one way out per visit however fast the buttons are pressed.
#include <gtest/gtest.h>

#include "analytics/AnalyticsKeys.h"
#include "audio/MusicSequencer.h"
#include "framework/GrandCentralDispatch.h"
#include "host/ui/AnimatedElement.h"
#include "menus/OpenSettingsMenuButton.h"
#include "ui/config/PrequelGameConfig.h"
#include "game/GameBoot.h"
#include "story/StoryLauncher.h"
#include "support/BundledGame.h"
#include "transition/MainMenuEngineSpecs.h"

namespace {

using namespace Velmora;
using Bus = GrandCentralDispatch;

class MenuEntry : public Testing::BundledGame {
 protected:
  ~MenuEntry() override { Bus::DeregisterBroadcastListener<IEnteredMainMenu, Story::StoryElement*>({this, &MenuEntry::OnEntered}); }
  // The game manager resets the bus as it wakes: the test listens from the frame after.
  void BootListening() {
    Velmora::GameBoot::LoadFirstScene(*world);
    ASSERT_TRUE(world->StepUntil([] { return !GameManager::IsNull(); }, 60, Testing::FrameStep));
    Bus::RegisterBroadcastListener<IEnteredMainMenu, Story::StoryElement*>({this, &MenuEntry::OnEntered});
    ASSERT_TRUE(StepUntil([] { return MenuReady(); }, 30)) << Dump();
  }

  void BackToTheMenu() {
    ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
    ASSERT_TRUE(StepUntil([] { return MenuReady(); }, 30)) << Dump();
  }

  std::vector<std::string> entered;  // the element each entry named; "none" for none

 private:
  void OnEntered(Story::StoryElement* from) { entered.push_back(from ? from->nameId : "none"); }
};

TEST_F(MenuEntry, entering_the_menu_names_the_puzzle_or_cutscene_the_player_left) {
  ASSERT_NO_FATAL_FAILURE(BootListening());
  EXPECT_EQ(entered, (std::vector<std::string>{"none"})) << "at start-up the player comes from nowhere";
  const struct {
    const char* element;
    bool puzzle;
  } cases[] = {{"Tutorial 1.1", true}, {"Cutscene 1.1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    entered.clear();
    ASSERT_TRUE(Story::StoryLauncher::StartStory(c.element));
    ASSERT_TRUE(StepUntil(
        [&] {
          const auto engine = EngineSwitcher::CurrentEngine();
          return c.puzzle ? In(c.element) : engine->EngineName() == "CutsceneEngine" && engine->IsAvailable();
        },
        60))
        << Dump();
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
    EXPECT_EQ(entered, (std::vector<std::string>{c.element})) << "mended: the menu asked the bus after the puzzle had left it";
  }
}

TEST_F(MenuEntry, the_menu_plays_its_configured_music) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  const auto& song = Audio::MusicSequencer::Instance().CurrentSong();
  ASSERT_TRUE(song.has_value()) << "mended: the menu started silent";
  EXPECT_EQ(song->SongName(), "Nalweh's Theme");
}

TEST_F(MenuEntry, new_game_pressed_twice_in_one_frame_starts_one_new_game) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  auto* menu = world->FindObjectOfType<UI::MainMenuController>();
  ASSERT_NE(menu, nullptr);
  Host::Log::ClearCaptured();
  menu->StartNewGame();
  menu->StartNewGame();
  ASSERT_TRUE(StepUntil([] { return In("Tutorial 1.1"); }, 60)) << Dump();
  Seconds(2);
  int starts = 0;
  for (const auto& line : Host::Log::Captured()) starts += line.text.find("Starting primary engine: PuzzleEngine") != std::string::npos;
  EXPECT_EQ(starts, 1) << "mended: the second press ran New Game again\n" << Dump();
}

// The puzzle screen's settings button follows the HUD's switch for it.
TEST_F(MenuEntry, the_puzzle_screens_settings_button_follows_the_configurations_switch) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    GameManager::Instance()->ActiveGameConfig()->As<UI::PrequelGameConfig>()->puzzleUIConfigs.settingsButtonEnabled = enabled;
    ASSERT_TRUE(Story::StoryLauncher::StartStory("Puzzle 2.1"));
    ASSERT_TRUE(StepUntil([] { return In("Puzzle 2.1"); }, 90)) << Dump();
    auto* button = world->FindObjectOfType<UI::OpenSettingsMenuButton>(true);  // a hidden one is inactive
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->IsInteractable(), enabled) << "mended: the switch reached no button";
    EXPECT_EQ(button->element->IsVisible(), enabled);
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
  }
}

}  // namespace
