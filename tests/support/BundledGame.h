// The bundled game run headless in the test's world, from its first scene to the main menu and on:
// menu buttons pressed, conversations tapped on as a player's taps would, and the game stopped and
// started again over the same data folder, either closed (the game's own quit, which saves) or killed
// (the save on disk left exactly as it was at that moment).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "board/drawing/BoardArt.h"
#include "framework/EngineSwitcher.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/dialogue/DialogueManager.h"
#include "host/objects/GameObject.h"
#include "host/storage/DataFolder.h"
#include "host/ui/UIButton.h"
#include "menus/MainMenuController.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleStoryElement.h"
#include "support/WorldFixture.h"

namespace Testing {

class BundledGame : public WorldFixture {
 protected:
  using PuzzleEngine = Velmora::Puzzle::PuzzleEngine;

  BundledGame() : dataFolder_(Host::DataFolder::Current()) {}

  // From the first scene to the main menu, taking clicks. With `drawsBoards` the boards are dressed as
  // the window dresses them (their art, the grid overlay), though nothing is drawn.
  void Boot() {
    if (drawsBoards) Velmora::Logic::Iso::BoardArt::InstallFor(*world);
    ASSERT_TRUE(Velmora::GameBoot::RunUntilFirstEngineStarted(*world, 30.0f)) << Dump();
    ASSERT_TRUE(StepUntil([] { return MenuReady(); }, 20)) << Dump();
  }
  // Steps frames until `done`; a running puzzle conversation is tapped on, as a player's taps do
  // (a line that waits for a message ignores the taps), taking the first answer when asked.
  bool StepUntil(const std::function<bool()>& done, float seconds, bool tapConversations = true) {
    return world->StepUntil(
        [&] {
          if (tapConversations && Engine())
            if (auto* dialogue = Host::DialogueManager::Current(); dialogue && dialogue->IsConversationActive()) {
              if (dialogue->IsShowingResponses())
                dialogue->ChooseResponse(0);
              else
                dialogue->ContinueConversation();
            }
          return done();
        },
        static_cast<int>(seconds * 60), FrameStep);
  }
  void Seconds(float seconds, bool tapConversations = false) {
    StepUntil([] { return false; }, seconds, tapConversations);
  }

  static bool MenuReady() {
    const auto menu = Velmora::EngineSwitcher::CurrentEngine();
    return menu && menu->EngineName() == "MainMenuEngine" && menu->IsAvailable();
  }
  // A button of the main menu's left column ("New Game", "Continue"), pressed once it takes presses.
  void PressMenuButton(const std::string& name) {
    ASSERT_TRUE(StepUntil([] { return MenuReady(); }, 20)) << Dump();
    auto* menu = world->FindObjectOfType<Velmora::UI::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    Host::Transform* found = menu->transform().root()->Find("Left Column/" + name);
    ASSERT_NE(found, nullptr) << name;
    auto* button = found->gameObject()->GetComponent<Host::UIButton>();
    ASSERT_TRUE(StepUntil([&] { return button->Press(); }, 10)) << name;
  }

  static std::shared_ptr<PuzzleEngine> Engine() { return Velmora::EngineSwitcher::GetCurrentEngine<PuzzleEngine>(); }
  // The puzzle runs, past its loading screen, in that phase.
  static bool In(const std::string& puzzle, Velmora::FlowState state = Velmora::FlowState::PuzzleWorking) {
    auto engine = Engine();
    return engine && engine->IsAvailable() && engine->CurrentPuzzle() && engine->CurrentPuzzle()->nameId == puzzle &&
           engine->CurrentFlowState() == state;
  }
  // The conversation holds a line that waits for a message.
  static bool Waiting(const std::string& conversation) {
    auto* dialogue = Host::DialogueManager::Current();
    return dialogue && dialogue->IsConversationActive() && dialogue->LastConversationStarted() == conversation &&
           dialogue->sequencer().IsWaitingForMessage();
  }
  static Velmora::TolvennsPuzzleGameSave& Save() { return *Velmora::ActiveGameSave(); }
  static Velmora::StoryPuzzleState& Record() { return *Save().storyState->puzzleState; }

  // The game's window closed: the game quits as it does (saving what it holds), then starts again
  // over the same data folder, up to the main menu.
  void CloseAndRestart() { Restart(std::nullopt); }
  // The game killed: nothing runs at the end, so the save on disk is what was written up to now.
  void KillAndRestart() { Restart(ReadSave()); }
  // Killed at an earlier moment, when the file on disk read `save` (none: no save yet).
  void KillAndRestartWith(const std::optional<std::string>& save) { Restart(save); }

  bool drawsBoards = false;

  std::string SavePath() const { return dataFolder_ + "/saves/0.txt"; }
  std::optional<std::string> ReadSave() const {
    std::ifstream in(SavePath(), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string Dump() {
    std::string all;
    for (const auto& line : Host::Log::Captured()) all += "[" + std::to_string(line.frame) + "] " + line.text + "\n";
    return all;
  }

 private:
  void Restart(std::optional<std::optional<std::string>> killedWith) {
    world.reset();
    // A kill leaves no chance to save at the end: the file is put back as it stood.
    if (killedWith) {
      if (*killedWith) {
        std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << **killedWith;
      } else {
        std::filesystem::remove(SavePath());
      }
    }
    Host::Statics::ResetAll();
    Host::DataFolder::Use(dataFolder_);
    Host::Log::SetCapture(true);
    world = std::make_unique<Host::World>();
    Boot();
  }

  std::string dataFolder_;
};

}  // namespace Testing
