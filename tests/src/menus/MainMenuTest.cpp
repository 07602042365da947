// The bundled main menu, booted headless on a fresh data folder: its layout, the rating prompt, the
// exit prompt, the settings panel and its rows, the credits, the back-key order and the mended faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>
#include <nlohmann/json.hpp>

#include "effects/BackButtonManager.h"
#include "framework/EngineSwitcher.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "hints/GenericPromptController.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/input/Input.h"
#include "host/input/Touch.h"
#include "host/input/TouchSource.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/UIButton.h"
#include "board/BoardKeys.h"
#include "story/Chapter.h"
#include "story/Storyline.h"
#include "story/StorylineManager.h"
#include "menus/CreditsController.h"
#include "menus/MainMenuController.h"
#include "menus/MainMenuEngine.h"
#include "menus/MenuKeys.h"
#include "menus/OpenSettingsMenuButton.h"
#include "menus/SettingsItem.h"
#include "menus/SettingsMenuController.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngine.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace {

using namespace Velmora;
using namespace Velmora::UI;
using Bus = GrandCentralDispatch;

// The player's fingers and back key as the platform reports them, frame by frame: taps queued by the
// test, the back key released in the frame after the test asks.
class PlayerInput : public Host::TouchSource {
 public:
  // Reading uses the input up: the back key flag is cleared and one queued touch list is taken, so
  // a release shows in a single frame. With nothing queued the frame carries no touches.
  Host::InputFrame Sample(std::int64_t, double) override {
    Host::InputFrame frame;
    frame.backKeyReleased = backKey_;
    backKey_ = false;
    if (!taps_.empty()) {
      frame.touches = std::move(taps_.front());
      taps_.pop_front();
    }
    return frame;
  }
  void ReleaseBackKey() { backKey_ = true; }
  // A finger down and up again on one screen point (pixels, origin bottom-left).
  void Tap(Host::Vector2 at) {
    // Down and up are queued as two entries, since one sample hands out one entry: a tap takes two
    // frames, and two taps queued together take four.
    taps_.push_back({Host::Touch{0, at, {}, Host::TouchPhase::Began}});
    taps_.push_back({Host::Touch{0, at, {}, Host::TouchPhase::Ended}});
  }

 private:
  bool backKey_ = false;
  std::deque<std::vector<Host::Touch>> taps_;
};

class MainMenu : public Testing::WorldFixture {
 protected:
  // ASSERT macros return from the function they stand in and cannot be used in a constructor, so
  // the start-up lives in the void Boot; a failed assert there ends Boot, not the test's
  // construction.
  MainMenu() { Boot(); }
  ~MainMenu() override {
    // Both hooks are static and would otherwise keep this test's input and analytics beyond its
    // end.
    Host::Input::SetSource(nullptr);
    Host::Analytics::Install(nullptr);
  }

  // The game's start-up on the test's own data folder, as a run of the game would do it.
  void Boot() {
    // The data folder, analytics and input source are set before the start-up runs, so it reads
    // and writes saves in the temporary folder and takes its input from the test from the first
    // frame on.
    Host::DataFolder::Use(data.path());
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    input = std::make_shared<PlayerInput>();
    Host::Input::SetSource(input);
    EXPECT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
    // A plain pointer into the current world; Restart destroys that world, and the Boot it calls
    // looks the manager up again.
    backKeys = world->FindObjectOfType<BackButtonManager>();
    ASSERT_NE(backKeys, nullptr) << "the start-up places the back-key manager";
  }
  // The game quits and starts again on the same data folder: a new world and fresh statics.
  void Restart() {
    // The old world goes first, while the statics its objects may use still exist; only then are
    // the statics reset and a new world made. The temporary folder is left alone, so the saves
    // carry over.
    world.reset();
    Host::Input::SetSource(nullptr);
    Host::Analytics::Install(nullptr);
    Host::Statics::ResetAll();
    world = std::make_unique<Host::World>();
    Boot();
  }

  MainMenuController* Menu() const { return world->FindObjectOfType<MainMenuController>(); }
  SettingsMenuController* Panel() const { return world->FindObjectOfType<SettingsMenuController>(); }
  std::shared_ptr<TolvennsPuzzleGameSave> Save() const { return MainMenuEngine::ActiveSave(); }
  // Paths start at the root of the menu's hierarchy. A path that leads nowhere gives false, just
  // like a hidden object, and a hidden parent hides its children.
  bool Active(const char* path) const {
    auto* t = Menu()->transform().root()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
  }
  // A fresh menu scene, as every way back to the menu gives.
  void ReenterMenu() {
    // The switch takes frames to finish. The old engine is remembered so that the wait ends on a
    // new one; without it the engine already running could satisfy the condition at once.
    const auto before = EngineSwitcher::CurrentEngine();
    ASSERT_TRUE(EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)));
    ASSERT_TRUE(world->StepUntil([&] { return EngineSwitcher::CurrentEngine() != before && GameBoot::FirstEngineStarted(); },
                                 60 * 15, Testing::FrameStep));
  }
  // Works the button directly, without a touch or a raycast, so a cover above it makes no
  // difference here; Tap is the way that does meet covers. Press has to report success.
  void Press(const char* path) {
    auto* t = Menu()->transform().root()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    ASSERT_TRUE(t->gameObject()->GetComponent<Host::UIButton>()->Press()) << path;
  }
  void OpenSettings() {
    Press("Settings/Settings Button");
    Frames(70);
    ASSERT_TRUE(Panel()->IsVisible());
  }
  // One release of the back key, and the second the manager blocks the next one for.
  void BackKey() {
    input->ReleaseBackKey();
    Frames(61);
  }
  SettingsItem* Row(int i) const {
    return Panel()->transform().Find("Row " + std::to_string(i))->gameObject()->GetComponent<SettingsItem>();
  }
  // A finger's tap on the middle of an interface object, as the player gives it.
  void Tap(Host::GameObject* object) {
    ASSERT_NE(object, nullptr);
    const auto corners = object->GetComponent<Host::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 40) and (300,
    // 80) give (200, 60).
    input->Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Frames(3);
  }
  // The fresh save's New Game, tapped, until its first puzzle runs.
  void StartFirstGame() {
    Tap(Menu()->newGameButton->gameObject());
    ASSERT_TRUE(world->StepUntil([] { return EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>() && GameBoot::FirstEngineStarted(); },
                                 60 * 20, Testing::FrameStep));
  }

  Testing::TempFolder data;
  std::shared_ptr<PlayerInput> input;
  BackButtonManager* backKeys = nullptr;
};

TEST_F(MainMenu, LayoutFollowsTheSave) {
  struct Case {
    const char* what;
    std::string chapter;
    bool continueShown;
    bool asks;
  };
  // The fresh save last: its new game leaves the menu.
  const Case cases[] = {{"story started", "Chapter 1", true, true}, {"fresh save", "", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save()->storyState->currentChapter = c.chapter;
    Save()->storyState->currentStoryElement = c.chapter.empty() ? "" : "Tutorial 1.1";
    // The layout is read from the save when the menu comes up, so the changed save needs a new
    // scene.
    ReenterMenu();
    EXPECT_EQ(Active("Left Column/Continue"), c.continueShown);
    EXPECT_EQ(Active("Menu/Social Links"), c.continueShown);
    // No story element reached yet (the furthest position is unset): no extras.
    EXPECT_FALSE(Active("Left Column/Extras"));
    Press("Left Column/New Game");
    Frame();
    EXPECT_EQ(Active("New Game Prompt"), c.asks);
    if (c.asks) {
      Press("New Game Prompt/No");
      EXPECT_TRUE(Menu()->newGameButton->IsInteractable()) << "cancelling re-enables the buttons";
      EXPECT_TRUE(Menu()->continueGameButton->IsInteractable());
    } else {
      // The first game is asked for after 0.5 s and the 0.5 s hide: the switch to its first puzzle.
      Save()->crossStoryState->numFreeTokensRemaining = 7;
      const auto tapped = Host::Time::frameCount();
      // Ten frames more than the expected 60, so the log line is in when it is searched for.
      Frames(70);
      std::int64_t at = -1;
      // Takes the first engine start logged after the tap; the menu's own earlier start has a
      // lower frame number and is passed over. If none is found, at stays -1 and the range check
      // below fails.
      for (const auto& line : Host::Log::Captured())
        if (line.frame > tapped && line.text.find("Starting primary engine:") != std::string::npos && at < 0) at = line.frame;
      EXPECT_NEAR(static_cast<double>(at - tapped), 60.0, 2.0);
      EXPECT_TRUE(Host::Log::Contains("[" + std::to_string(at) + "] Starting primary engine: PuzzleEngine"))
          << "New Game starts the first story puzzle, the tutorial";
      EXPECT_EQ(Save()->storyState->currentChapter, "Chapter 1");
      EXPECT_EQ(Save()->storyState->currentStoryElement, "Tutorial 1.1") << "the tutorial comes first";
      // The save held 7 before the tap, so 0 shows that the new game set the tokens.
      EXPECT_EQ(Save()->crossStoryState->numFreeTokensRemaining, 0) << "the configured starting tokens";
    }
  }
}

TEST_F(MainMenu, RatingIsAskedOnceAfterAPlaythroughWhenTheFirstPromptWasDelivered) {
  struct Case {
    int playthroughs, delivered, expected;
  };
  // Of the four cases, one changes the count: a playthrough with exactly one request delivered
  // goes from 1 to 2. No playthrough leaves 1 as it is, no request delivered stays 0, and 2 is not
  // raised again.
  for (const Case& c : {Case{1, 0, 0}, Case{1, 1, 2}, Case{0, 1, 1}, Case{1, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.playthroughs) + "," + std::to_string(c.delivered));
    Save()->crossStoryState->numPlaythroughs = c.playthroughs;
    Save()->crossStoryState->numRateRequestsDelivered = c.delivered;
    ReenterMenu();
    EXPECT_EQ(Save()->crossStoryState->numRateRequestsDelivered, c.expected);
  }
  // Asked once: entering again leaves it at 2.
  ReenterMenu();
  EXPECT_EQ(Save()->crossStoryState->numRateRequestsDelivered, 2);
}

TEST_F(MainMenu, BackKeyAsksExitGameAndCancelClearsTheBlockerEveryTime) {
  auto* menu = Menu();
  auto* prompt = menu->genericPrompt.Get();
  // The second round shows that a cancel leaves the menu ready to ask again.
  for (int round = 0; round < 2; ++round) {
    // Called directly, so the back key manager and its one second block play no part, and the
    // rounds need no frames between them.
    menu->HandleBackAction();
    EXPECT_TRUE(menu->IsBlocking());
    ASSERT_TRUE(prompt->IsShown());
    EXPECT_EQ(prompt->promptLabel->text, "Exit Game?");
    EXPECT_TRUE(prompt->confirmButton->gameObject()->activeSelf());
    EXPECT_TRUE(prompt->cancelButton->gameObject()->activeSelf());
    prompt->cancelButton->Press();
    EXPECT_FALSE(prompt->IsShown());
    EXPECT_FALSE(menu->IsBlocking());
  }
  menu->HandleBackAction();
  prompt->confirmButton->Press();
  EXPECT_TRUE(world->IsQuitRequested());
}

// The Exit Game prompt left the menu behind it undimmed: with the question up, every button of the menu
// (the settings button too) lies under the dim, a tap on one reaches no button, and No brings the menu back.
TEST_F(MainMenu, ExitPromptDimsEveryMenuButtonAndKeepsTapsOffThem) {
  auto* menu = Menu();
  std::vector<Host::GameObject*> buttons;
  // Collected before the prompt opens; the prompt's own buttons are left out because they must
  // stay reachable above the dim.
  for (auto* button : world->FindObjectsOfType<Host::UIButton>())
    if (button->gameObject()->activeInHierarchy() && !button->transform().IsChildOf(&menu->genericPrompt->transform()))
      buttons.push_back(button->gameObject());
  ASSERT_GE(buttons.size(), 3u) << "New Game, Extras, Settings, ...";
  BackKey();
  ASSERT_TRUE(menu->genericPrompt->IsShown());
  const Host::GameObject* blocker = menu->fullScreenBlocker.Get();
  ASSERT_NE(blocker, nullptr);
  ASSERT_TRUE(blocker->activeInHierarchy());
  EXPECT_GE(blocker->GetComponent<Host::Image>()->color.a, 0.5f) << "dim enough to read as put away";
  for (Host::GameObject* button : buttons) {
    const auto corners = button->GetComponent<Host::RectTransform>()->GetWorldCorners();
    // Asks what a touch on the button's middle would meet first. The blocker or a part of the
    // prompt lying over it is right; the button itself or another menu graphic is a failure.
    const Host::Graphic* top = Host::InterfaceRaycaster::RaycastTop({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    ASSERT_NE(top, nullptr) << button->name;
    EXPECT_TRUE(top->gameObject() == blocker || top->transform().IsChildOf(&menu->genericPrompt->transform()))
        << button->name << " is reached through the dim by " << top->gameObject()->name;
  }
  Tap(menu->newGameButton->gameObject());
  EXPECT_NE(EngineSwitcher::GetCurrentEngine<MainMenuEngine>(), nullptr) << "the tap started nothing";
  EXPECT_TRUE(menu->genericPrompt->IsShown());
  // A real touch, so it also shows that the prompt's buttons lie above the blocker.
  Tap(menu->genericPrompt->cancelButton->gameObject());
  EXPECT_FALSE(menu->genericPrompt->IsShown());
  EXPECT_FALSE(menu->IsBlocking());
}

TEST_F(MainMenu, SettingsRowsApplySaveAndBroadcast) {
  // Known starting values, since each toggle press below flips its setting: mute goes from off to
  // on, vibration from on to off.
  Save()->playerSettings->mute = false;
  Save()->playerSettings->enableVibration = true;
  ReenterMenu();  // a panel built from these settings
  OpenSettings();
  const char* labels[] = {"Mute", "Master Volume", "Music Volume", "Ambient Volume", "Enable Vibration"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Row(i)->label->text, labels[i]);
  EXPECT_TRUE(Row(4)->additionalTextElement->gameObject()->activeSelf());
  EXPECT_EQ(Row(4)->additionalTextElement->text, "(On Supported Devices)");
  EXPECT_FALSE(Row(1)->additionalTextElement->gameObject()->activeSelf());
  EXPECT_FALSE(Row(1)->sliderMin->gameObject()->activeSelf()) << "no range labels";
  EXPECT_FALSE(Row(0)->sliderGroup->activeSelf());
  EXPECT_FALSE(Active("Settings/Settings Panel/Main Menu")) << "no return to the menu from the menu";

  int audio = 0, vibration = 0;
  Bus::RegisterBroadcastListener<IAudioSettingsChanged, PlayerSettings*>(Host::Delegate<void(PlayerSettings*)>([&](PlayerSettings*) { ++audio; }));
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IEnableVibrateOnInvalidPlacement, bool>(
      Host::Delegate<void(bool)>([&](bool) { ++vibration; }));
  const int saves = Panel()->SaveCount();
  Row(0)->toggle->Press();
  EXPECT_TRUE(Save()->playerSettings->mute);
  // Mute halves the opacity of the three volume rows, 1 to 3; the vibration row is no volume and
  // stays full.
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(Row(i)->label->color.a, 0.5f) << i;
  EXPECT_FLOAT_EQ(Row(4)->label->color.a, 1.0f);
  EXPECT_EQ(audio, 1);
  EXPECT_EQ(Panel()->SaveCount(), saves + 1);
  Row(4)->toggle->Press();
  EXPECT_FALSE(Save()->playerSettings->enableVibration);
  EXPECT_EQ(vibration, 1);
  EXPECT_EQ(audio, 1) << "vibration is no audio setting";
  EXPECT_EQ(Panel()->SaveCount(), saves + 2);
}

TEST_F(MainMenu, SliderDragWritesTheSaveAtMostOncePerFrame) {
  OpenSettings();
  // Mute dims the volume rows, so it is off here. The frame that follows lets a write caused by
  // this change land before the count starts.
  Row(0)->toggle->SetIsOn(false);
  Frame();
  auto* slider = Row(2)->slider.Get();
  const int before = Panel()->SaveCount();
  // Three changes in one frame, then one change in each of three frames: four writes, not six.
  slider->SetValue(0.1f);
  slider->SetValue(0.2f);
  slider->SetValue(0.3f);
  Frame();
  for (float v : {0.4f, 0.5f, 0.6f}) {
    slider->SetValue(v);
    Frame();
  }
  EXPECT_EQ(Panel()->SaveCount() - before, 4);
  EXPECT_FLOAT_EQ(Save()->playerSettings->musicVolume, 0.6f);
}

TEST_F(MainMenu, CreditsScrollFromTheTopAndBackKeysServeCreditsThenPanelThenMenu) {
  OpenSettings();
  auto* credits = world->FindObjectOfType<CreditsController>();
  credits->Open();
  Frames(60 * 25);
  // The position runs from 1 at the top to 0 at the bottom. Half way after 1500 frames, or 25 s,
  // means about 50 s for the whole roll, and the 0.01 tolerance is half a second of it.
  EXPECT_NEAR(credits->creditsScrollRect->verticalNormalizedPosition(), 0.5f, 0.01f);
  EXPECT_FALSE(Panel()->IsVisible()) << "the credits cover the panel";
  const auto& handlers = backKeys->Handlers();
  ASSERT_GE(handlers.size(), 2u);
  EXPECT_EQ(handlers[0]->BackHandlerName(), "CreditsController");
  // The panel's handler has priority 1, so a 0 right behind the credits shows that the panel's is
  // not in the list at that moment.
  EXPECT_EQ(handlers[1]->BackHandlerPriority(), 0) << "the panel is hidden while the credits are up";
  credits->Close();
  Frames(40);
  EXPECT_TRUE(Panel()->IsVisible());
  ASSERT_GE(handlers.size(), 2u);
  EXPECT_EQ(backKeys->Handlers()[0]->BackHandlerName(), "SettingsMenuController");
  EXPECT_EQ(backKeys->Handlers()[1]->BackHandlerName(), "MainMenuController");
  credits->Open();
  Frame();
  EXPECT_NEAR(credits->creditsScrollRect->verticalNormalizedPosition(), 1.0f, 0.01f) << "each opening starts at the top";
}

TEST_F(MainMenu, MendedFaultsLogAndGoOn) {
  // An unload while the panel is shown leaves no dangling back handler.
  OpenSettings();
  world->Destroy(Panel()->gameObject());
  // The destroyed panel has to take its handler out of the manager's list, or the next back key
  // would call into an object that is gone.
  Frame();
  for (auto* handler : backKeys->Handlers()) EXPECT_NE(handler->BackHandlerName(), "SettingsMenuController");
  // Resume without a settings engine: ignored.
  auto engine = EngineSwitcher::GetCurrentEngine<MainMenuEngine>();
  // Called twice on an engine that is not paused; neither call may change its state.
  engine->ResumeGame();
  engine->ResumeGame();
  Frames(40);
  EXPECT_FALSE(engine->IsPaused());

  // No menu items: an error line, no index out of range.
  auto* main = const_cast<PrequelGameConfig*>(MainMenuEngine::MainConfig());
  // The configuration is shared with the running game, so the list is copied here and put back
  // before the menu is entered again.
  const auto items = main->mainMenuItems;
  main->mainMenuItems.clear();
  engine->StartNewGame();
  engine->ContinueStory();
  EXPECT_TRUE(Host::Log::Contains("The game configuration lists no main menu items; there is no story to start."));
  main->mainMenuItems = items;

  // A replay's throw-away save does not survive into the menu.
  PersistentStateManager::Instance()->UseAndResetDummyGameService();
  // Makes sure the replay is really on, or the check after re-entering would prove nothing.
  ASSERT_TRUE(PersistentStateManager::Instance()->IsReplayActive());
  ReenterMenu();
  EXPECT_FALSE(PersistentStateManager::Instance()->IsReplayActive());

  // No promoted game in the configuration; a panel with too few rows.
  main->crossSellingConfig.crossSellingSceneConfigs.clear();
  ReenterMenu();
  Panel()->OpenCrossSellingScreen();
  EXPECT_TRUE(Host::Log::Contains("The game configuration lists no cross-selling scene; the promotion screen stays closed."));
  auto* go = world->CreateObject("Short Panel");
  // The object is inactive while the component is added and given its single row, so its start-up
  // runs at SetActive(true) with that row in place and finds 1 of 5.
  go->SetActive(false);
  auto* panel = go->AddComponent<SettingsMenuController>();
  panel->settingsItems.push_back(Host::Handle<SettingsItem>(Row(0)));
  go->SetActive(true);
  EXPECT_TRUE(Host::Log::Contains("SettingsMenuController needs 5 settings rows but has 1; the rows stay unset."));
}

TEST_F(MainMenu, NewGameIsSavedSoTheNextRunOffersContinue) {
  EXPECT_FALSE(Active("Left Column/Continue"));
  StartFirstGame();
  // The player's save file as the next run reads it.
  const auto saved = nlohmann::json::parse(Testing::TempFolder::ReadFile(data / "saves/0.txt"), nullptr, false);
  // With exceptions switched off, the parser returns a discarded value for text that is not JSON,
  // which is no object and so fails here.
  ASSERT_TRUE(saved.is_object()) << "no save file in the data folder";
  const auto storyline = Story::StorylineManager::ActiveStoryline();
  ASSERT_TRUE(storyline && !storyline->chapters.empty());
  const auto& first = *storyline->chapters.front();
  ASSERT_FALSE(first.storyElements.empty());
  // The expected names come from the storyline itself, the first element of the first chapter, so
  // no name is fixed here.
  EXPECT_EQ(saved["storyState"]["currentChapter"], first.nameId);
  EXPECT_EQ(saved["storyState"]["currentStoryElement"], first.storyElements.front()->nameId);
  EXPECT_EQ(saved["crossStoryState"]["numFreeTokensRemaining"], MainMenuEngine::MainConfig()->hintConfigs.numStartingButterflyTokens);

  // World and statics are gone after this, so what the menu offers next can come only from the
  // files in the data folder.
  Restart();
  EXPECT_TRUE(Active("Left Column/Continue")) << "the second run continues the story";
  EXPECT_TRUE(Active("Menu/Social Links"));
  Press("Left Column/Continue");
  ASSERT_TRUE(world->StepUntil([] { return EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>() != nullptr; }, 60 * 20,
                               Testing::FrameStep));
  EXPECT_EQ(EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()->CurrentPuzzle()->nameId, first.storyElements.front()->nameId);
}

TEST_F(MainMenu, BackKeyInTheMenuScenesServesCreditsThenPanelThenExitPrompt) {
  auto* prompt = Menu()->genericPrompt.Get();
  // Goes the whole way from the input source through the manager to the handler, and waits out the
  // manager's block, so each BackKey in this test is answered by one handler.
  BackKey();
  ASSERT_TRUE(prompt->IsShown()) << "the back key in the menu asks to leave";
  EXPECT_EQ(prompt->promptLabel->text, "Exit Game?");
  prompt->cancelButton->Press();

  OpenSettings();
  auto* credits = world->FindObjectOfType<CreditsController>();
  Panel()->OpenCreditsScreen();
  Frames(60);
  ASSERT_TRUE(credits->IsVisible());
  BackKey();
  EXPECT_FALSE(credits->IsVisible()) << "the credits close first";
  EXPECT_TRUE(Panel()->IsVisible()) << "and give the panel back";
  BackKey();
  EXPECT_FALSE(Panel()->IsVisible()) << "then the panel closes";
  EXPECT_FALSE(EngineSwitcher::GetCurrentEngine<MainMenuEngine>()->IsPaused());
  EXPECT_TRUE(Menu()->newGameButton->IsInteractable()) << "the menu is back";
  // The release that closed the panel must not also reach the menu's handler behind it.
  EXPECT_FALSE(prompt->IsShown());
  BackKey();
  EXPECT_TRUE(prompt->IsShown()) << "and last the menu's own handler";
}

TEST_F(MainMenu, PuzzlePauseOpensTheSettingsPanelAndBackKeysCloseIt) {
  StartFirstGame();
  auto puzzle = EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>();
  auto* button = world->FindObjectOfType<OpenSettingsMenuButton>();
  ASSERT_NE(button, nullptr) << "the puzzle scene has a settings button";
  ASSERT_TRUE(world->StepUntil([&] { return button->IsInteractable(); }, 60 * 20, Testing::FrameStep))
      << "the button shows once the puzzle runs";
  std::vector<GameState> states;
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>(Host::Delegate<void(GameState)>([&](GameState s) { states.push_back(s); }));

  // Pressed, not tapped: during the opening conversation the dialogue's tap-anywhere takes the finger.
  ASSERT_TRUE(button->button->GetComponent<Host::UIButton>()->Press());
  Frames(90);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->IsVisible()) << "the pause starts the settings engine";
  EXPECT_FALSE(button->IsInteractable()) << "the button hides while paused";
  auto* toMenu = Panel()->returnToMainMenuButton.Get();
  ASSERT_NE(toMenu, nullptr);
  EXPECT_TRUE(toMenu->gameObject()->activeInHierarchy()) << "from a puzzle the panel leads back to the menu";

  // A second pause while the panel is up starts no second settings engine.
  puzzle->PauseGame();
  Frames(60);
  BackKey();
  EXPECT_FALSE(Panel()->IsVisible()) << "the back key closes the panel (1 over the pause handler's 0)";
  Frames(30);
  EXPECT_TRUE(button->IsInteractable()) << "the resume shows the button again";
  BackKey();
  EXPECT_TRUE(Panel()->IsVisible()) << "with no panel up the back key pauses the puzzle";
  // One resume for the two pause calls: the first back key closed the panel and resumed, the
  // second paused again, which adds none.
  EXPECT_EQ(std::count(states.begin(), states.end(), GameState::Resume), 1);

  // Leaves while the puzzle is paused for the second time, so the way to the menu works from a
  // pause without a resume first.
  Panel()->ReturnToMainMenu();
  ASSERT_TRUE(world->StepUntil([] { return EngineSwitcher::GetCurrentEngine<MainMenuEngine>() && GameBoot::FirstEngineStarted(); },
                               60 * 20, Testing::FrameStep));
  // Starting the first game wrote a chapter into the save, and that is what makes the menu show
  // Continue.
  EXPECT_TRUE(Active("Left Column/Continue"));
}

}  // namespace
