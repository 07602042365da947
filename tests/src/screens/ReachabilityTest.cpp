// Every screen a player meets, at 800x600, 1280x720 and 2560x1080: one table of routes through the
// game, each a list of steps that bring the screens about (the player's buttons pressed, the lines
// tapped on, a puzzle solved), and one walk that checks each screen as it comes (ScreenCheck: the
// controls a press cannot reach or that reach outside the window, overlapping labels, words broken
// across lines, labels too small to read). Any finding fails the route, naming screen, size and
// element.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenCheck.h"
#include "cutscene/CutsceneEngine.h"
#include "developer/DebugOptions.h"
#include "dialogue/SpeechBubblesDialogueUI.h"
#include "dialogue/StandardDialogueUI.h"
#include "extras/TolvennFactEngine.h"
#include "extras/UnlocksEngine.h"
#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "host/dialogue/DialogueManager.h"
#include "host/imgui/DebugOptionsPanel.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/UIButton.h"
#include "host/window/TrueTypeMetrics.h"
#include "board/grid/IsoPolyomino.h"
#include "host/ui/AnimatedButton.h"
#include "hud/PuzzlePieceShelf.h"
#include "hud/PuzzlePieceShelfCellView.h"
#include "menus/MainMenuEngine.h"
#include "menus/SettingsMenuController.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "persistence/UnlocksState.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "story/StoryLauncher.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "transition/UnlocksEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace {

using namespace Velmora;

// The sizes every screen is checked at: a small 4:3 window, the layout's own, an ultra-wide one.
constexpr struct {
  int width, height;
} Sizes[] = {{800, 600}, {1280, 720}, {2560, 1080}};

class Walk;

struct Step {
  std::string what;
  std::function<bool(Walk&)> run;  // false: the step's state never came about
};

struct Route {
  const char* name;
  std::vector<Step> steps;
};

class Walk : public Testing::WorldFixture {
 public:
  using Testing::WorldFixture::world;
  Walk() {
    setenv("VELMORA_DATA_DIR", data.path().c_str(), 1);
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    Host::TrueTypeMetrics::Install();
  }
  ~Walk() override {
    Host::TrueTypeMetrics::Uninstall();
    unsetenv("VELMORA_DATA_DIR");
  }

  // Steps frames (the game's clock four times as fast) until the condition holds, tapping on through
  // conversations meanwhile when `talk` is set; false when it did not hold within `seconds` of game time.
  bool Until(const std::function<bool()>& condition, float seconds, bool talk = false) {
    const int frames = static_cast<int>(seconds * 60 / ClockSpeed);
    for (int i = 0; i < frames; ++i) {
      if (condition()) return true;
      if (talk) Talk();
      world->Step(Testing::FrameStep);
    }
    return condition();
  }
  void Settle(float seconds) { Until([] { return false; }, seconds); }

  // One tap on the conversation as a patient player gives it: the first answer where answers are
  // offered, else the line's continue (a line waiting for the board is the board's).
  void Talk() {
    auto* dialogue = Host::DialogueManager::Current();
    if (!dialogue || !dialogue->IsConversationActive() || dialogue->sequencer().IsWaitingForMessage()) return;
    if (++sinceTap_ < 20) return;
    sinceTap_ = 0;
    Host::DialogueUI* ui = dialogue->ActiveDialogueUI();
    auto* standard = dynamic_cast<Dialogue::StandardDialogueUI*>(ui);
    auto* bubbles = dynamic_cast<Dialogue::SpeechBubblesDialogueUI*>(ui);
    if ((standard && standard->IsShowingResponses()) || (bubbles && bubbles->IsShowingResponses())) ui->OnResponseSelected(0);
    else if (standard && standard->NPCSubtitleVisible()) standard->TapAnywhereToContinue();
    else if (bubbles && bubbles->IsShowingNpcSubtitle()) bubbles->OnContinueButtonClicked();
    else dialogue->ContinueConversation();
  }

  static bool Answering() {
    auto* dialogue = Host::DialogueManager::Current();
    auto* ui = dialogue ? dialogue->ActiveDialogueUI() : nullptr;
    auto* standard = dynamic_cast<Dialogue::StandardDialogueUI*>(ui);
    auto* bubbles = dynamic_cast<Dialogue::SpeechBubblesDialogueUI*>(ui);
    return (standard && standard->IsShowingResponses()) || (bubbles && bubbles->IsShowingResponses());
  }

  Host::GameObject* Object(const std::string& path) const {
    Host::GameObject* object = world->Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
  }
  bool Shown(const std::string& path) const {
    Host::GameObject* object = Object(path);
    auto* animated = object ? object->GetComponent<Host::AnimatedElement>() : nullptr;
    return object && (!animated || (animated->IsVisible() && animated->Progress() >= 1));
  }
  bool Press(const std::string& path) {
    Host::GameObject* object = Object(path);
    auto* button = object ? object->GetComponent<Host::UIButton>() : nullptr;
    if (!button || !button->Press()) return false;
    Settle(0.25f);
    return true;
  }
  template <class T>
  static std::shared_ptr<T> Engine() {
    auto engine = EngineSwitcher::GetCurrentEngine<T>();
    return engine && engine->IsAvailable() ? engine : nullptr;
  }
  static Puzzle::PuzzleEngine* Working() {
    auto engine = Engine<Puzzle::PuzzleEngine>();
    return engine && !engine->IsStopping() && engine->CurrentFlowState() == FlowState::PuzzleWorking ? engine.get() : nullptr;
  }

  // The screen as it stands, at each size; the sizes' findings are kept for the route's end.
  void Check(const std::string& screen) {
    for (const auto& size : Sizes) {
      Host::Screen::SetSize(size.width, size.height);
      world->StepFrames(2, Testing::FrameStep);
      for (auto& line : Testing::ScreenCheck::Run(*world, screen)) findings.push_back(std::move(line));
    }
    Host::Screen::SetSize(1280, 720);
    world->StepFrames(2, Testing::FrameStep);
    ++screens;
  }

  void Play(const Route& route) {
    world->SetClockSpeed(ClockSpeed);
    for (const Step& step : route.steps)
      if (!step.run(*this)) {
        ADD_FAILURE() << route.name << ": " << step.what << " did not come about";
        break;
      }
    std::string text;
    for (const auto& line : findings) text += line + "\n";
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings on " << route.name << ":\n" << text;
    EXPECT_GT(screens, 0) << route.name << " checked no screen";
  }

  std::vector<std::string> findings;
  int screens = 0;

 private:
  static constexpr float ClockSpeed = 4;
  Testing::TempFolder data;
  int sinceTap_ = 0;
};

// --- Steps, by what a player does or waits for.

Step Boot() {
  return {"the main menu", [](Walk& w) {
            GameBoot::LoadFirstScene(*w.world);
            return w.Until([] { return GameBoot::FirstEngineStarted() && Walk::Engine<UI::MainMenuEngine>(); }, 30) &&
                   (w.Settle(1), true);
          }};
}
Step Check(std::string screen) {
  return {"checking " + screen, [screen](Walk& w) {
            w.Check(screen);
            return true;
          }};
}
Step Press(std::string path) {
  return {"pressing " + path, [path](Walk& w) { return w.Press(path); }};
}
Step Shown(std::string path, float seconds = 10) {
  return {path + " shown", [path, seconds](Walk& w) { return w.Until([&] { return w.Shown(path); }, seconds); }};
}
Step Story(std::string element) {
  return {"the story at " + element, [element](Walk& w) {
            return Story::StoryLauncher::StartStory(element) && w.Until([] { return Story::StoryLauncher::StoryRunning(); }, 40);
          }};
}
// The conversation tapped on until its answers show.
Step Answers() {
  return {"answers offered", [](Walk& w) { return w.Until([] { return Walk::Answering(); }, 60, true) && (w.Settle(1), true); }};
}
// Tapped on until the board is the player's: the working phase, its zoom over, no line to tap.
Step Working() {
  return {"the puzzle being worked on", [](Walk& w) {
            const auto ready = [] {
              auto* dialogue = Host::DialogueManager::Current();
              const bool talking = dialogue && dialogue->IsConversationActive() && !dialogue->sequencer().IsWaitingForMessage();
              return Walk::Working() && !talking;
            };
            return w.Until(ready, 90, true) && (w.Settle(2.5f), true);
          }};
}
// The first piece of the shelf tapped: placed on the board, or selected when it stands there already.
Step SelectPiece() {
  return {"a piece selected", [](Walk& w) {
            auto* shelf = w.world->FindObjectOfType<UI::PuzzlePieceShelf>();
            if (!shelf || shelf->NumberOfEntries() == 0) return false;
            for (auto* cell : w.world->FindObjectsOfType<UI::PuzzlePieceShelfCellView>())
              if (auto* button = cell->GetComponent<Host::UIButton>(); button && button->IsInteractable() && button->Press()) {
                w.Settle(1);
                return true;
              }
            return false;
          }};
}
Step Solve() {
  return {"the puzzle won", [](Walk& w) {
            Puzzle::PuzzleEngine* engine = Walk::Working();
            if (!engine) return false;
            engine->AutoSolve();
            return w.Until(
                [] {
                  auto* win = Host::World::Current().FindObjectOfType<Puzzle::WinScreenController>();
                  return win && win->closeButton && win->closeButton->gameObject()->activeInHierarchy() &&
                         win->closeButton->Button()->IsInteractable();
                },
                90, true);
          }};
}
Step DebugOptions() {
  return {"the debug options open", [](Walk& w) {
            Developer::DebugOptions::EnsurePanel(*w.world, nullptr)->Open();
            w.Settle(0.5f);
            return true;
          }};
}
Step CloseDebugOptions() {
  return {"the debug options closed", [](Walk& w) {
            if (auto* panel = Host::DebugOptionsPanel::Service()) panel->Close();
            w.Settle(0.5f);
            return true;
          }};
}
// The extras with every awareness item unlocked, as after the whole story.
Step ExtrasScreen() {
  return {"the extras screen", [](Walk& w) {
            auto save = UI::MainMenuEngine::ActiveSave();
            if (!save) return false;
            save->unlocksState->unlockedBonusItemIDs.clear();
            for (const auto& item : UI::MainMenuEngine::MainConfig()->gameFlowConfigs.awarenessItems)
              save->unlocksState->unlockedBonusItemIDs.push_back(item.nameID);
            return EngineSwitcher::SwitchEngines(std::make_shared<Transition::UnlocksEngineSpecs>(nullptr, UI::UnlockType::Facts)) &&
                   w.Until([] { return Walk::Engine<UI::UnlocksEngine>() != nullptr; }, 30) && (w.Settle(1), true);
          }};
}
template <class E>
Step EngineUp(std::string what) {
  return {what, [](Walk& w) { return w.Until([] { return Walk::Engine<E>() != nullptr; }, 40, true) && (w.Settle(1), true); }};
}

// A story puzzle's working phase, then (where it has a shelf) with a piece selected.
Route StoryPuzzle(const char* name, const char* element, bool pieces) {
  Route route{name, {Boot(), Story(element), Working(), Check(element)}};
  if (pieces) {
    route.steps.push_back(SelectPiece());
    route.steps.push_back(Check(std::string(element) + " with a piece selected"));
  }
  return route;
}

// --- The table: every screen state the walk reaches, route by route.

const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = {
      {"main menu, settings and credits",
       {Boot(), Check("main menu"), Press("Menu Canvas/Settings/Settings Button"), Shown("Menu Canvas/Settings/Settings Panel"),
        Check("settings"), Press("Menu Canvas/Settings/Settings Panel/Credits"), Shown("Menu Canvas/Settings/Credits Window"),
        Check("credits")}},
      {"extras and a fact scene",
       {Boot(), ExtrasScreen(), Check("extras: facts"), Press("Unlocks Canvas/Tabs/Story"), Check("extras: story"),
        Press("Unlocks Canvas/Tabs/Tolvenns"), Check("extras: the Tolvenns"), Press("Unlocks Canvas/Tabs/End Trafficking"),
        Check("extras: end trafficking")}},
      {"puzzle 2.1",
       {Boot(), Story("Puzzle 2.1"), Answers(), Check("dialogue stage with answers"), Working(), Check("puzzle 2.1"),
        SelectPiece(), Check("puzzle 2.1 with a piece selected"), Press("Puzzle HUD/Bar/Hint"), Shown("Puzzle HUD/Hint Window/Panel"),
        Check("hint window"), DebugOptions(), Check("debug options over the hint window"), CloseDebugOptions(),
        Press("Puzzle HUD/Hint Window/Panel/Close"), Solve(), Check("win screen")}},
      StoryPuzzle("puzzle 3.1", "Puzzle 3.1", true),
      StoryPuzzle("puzzle 4.1", "Puzzle 4.1", true),
      StoryPuzzle("puzzle 4.2", "Puzzle 4.2", true),
      StoryPuzzle("puzzle 5.1", "Puzzle 5.1", true),
      StoryPuzzle("puzzle 5.2", "Puzzle 5.2", false),
  };
  return routes;
}

class ScreensOf : public Walk, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ScreensOf, EveryControlIsReachableAndEveryLabelReadable) { Play(Routes().at(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Route, ScreensOf, ::testing::Range<std::size_t>(0, Routes().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name;
                           for (const char c : std::string(Routes().at(info.param).name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
