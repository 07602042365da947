// A story puzzle's road from a fresh data folder, played by taps: the storyline started at Puzzle 2.1
// (the first puzzle with conversations of its own; the tutorial before it talks in its own way), its
// pre-puzzle conversation advanced line by line, the working phase, and after the win the post-puzzle
// conversation before the story moves on.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardKeys.h"
#include "effects/BackButtonManager.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/Input.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "menus/MainMenuEngine.h"
#include "persistence/StoryState.h"
#include "story/StoryLauncher.h"
#include "ui/config/PrequelGameConfig.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "host/storage/DataFolder.h"
#include "support/QueuedTouchSource.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "tests/src/dialogue/OnwardTap.h"

namespace {

using namespace Velmora;
using Velmora::UI::MainMenuEngine;

class StoryDialogueRoad : public Testing::WorldFixture {
 protected:
  StoryDialogueRoad() {
    Host::DataFolder::Use(folder.path());
    Host::Log::SetCapture(true);
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    auto* keys = world->CreateObject("Back Keys");
    world->DontDestroyOnLoad(keys);
    keys->AddComponent<BackButtonManager>();
    EXPECT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
    touches = std::make_shared<Testing::QueuedTouchSource>();
    Host::Input::SetSource(touches);
  }
  ~StoryDialogueRoad() override {
    Host::Input::SetSource(nullptr);
    Host::Analytics::Install(nullptr);
  }

  // One finger down and up at a screen point, then `settle` frames.
  void Tap(Host::Vector2 at, int settle) {
    touches->Add(Host::TouchPhase::Began, at);
    touches->Add(Host::TouchPhase::Ended, at);
    Frames(2 + settle);
  }
  // Taps anywhere on the screen, a line at a time (the first answer where answers show), until the
  // conversation ends; the taps made.
  int TapThroughConversation() {
    const auto* runtime = Host::DialogueManager::Current();
    int lines = 0, guard = 0;
    while (runtime && !runtime->IsConversationActive() && guard++ < 600) Frame();
    const std::string title = runtime ? runtime->LastConversationStarted() : "";
    while (runtime && runtime->IsConversationActive() && runtime->LastConversationStarted() == title && lines < 20) {
      Frames(90);  // the line is typed out
      Tap(Testing::OnwardTap(*world), 5);
      ++lines;
    }
    return lines;
  }
  // Index in the captured log of the first line holding the text after index `after`; -1: none.
  std::ptrdiff_t IndexOf(std::string_view text, std::ptrdiff_t after = -1) const {
    const auto& lines = Host::Log::Captured();
    for (std::ptrdiff_t i = after + 1; i < static_cast<std::ptrdiff_t>(lines.size()); ++i)
      if (lines[static_cast<std::size_t>(i)].text.find(text) != std::string::npos) return i;
    return -1;
  }

  static std::string Dump() {
    std::string all;
    for (const auto& line : Host::Log::Captured()) all += "[" + std::to_string(line.frame) + "] " + line.text + "\n";
    return all;
  }

  Testing::TempFolder folder;  // the empty data folder of a first start
  std::shared_ptr<Testing::QueuedTouchSource> touches;
};

TEST_F(StoryDialogueRoad, AStoryPuzzlePlaysThePrePuzzleLinesByTapsThenWorksThenThePostPuzzleLines) {
  // The lines around the board, without the win screen between them.
  GrandCentralDispatch::Request<IActiveGameConfig, GameConfig*>()->As<UI::PrequelGameConfig>()->puzzleConfigs.suppressWinScreen = true;
  ASSERT_TRUE(Story::StoryLauncher::StartStory("Puzzle 2.1"));
  const auto talking = [] {
    const Host::DialogueManager* runtime = Host::DialogueManager::Current();
    return Host::Log::Contains("Entering Puzzle Working") || (runtime && runtime->IsConversationActive());
  };
  ASSERT_TRUE(world->StepUntil(talking, 60 * 30, Testing::FrameStep)) << Dump();
  const auto engine = IndexOf("Starting primary engine: PuzzleEngine");
  ASSERT_GE(engine, 0);
  EXPECT_EQ(TapThroughConversation(), 9) << "the pre-puzzle lines and the answer to Corlin's question, one tap each";
  const auto working = [] { return Host::Log::Contains("Entering Puzzle Working"); };
  ASSERT_TRUE(world->StepUntil(working, 60 * 10, Testing::FrameStep));
  const auto ended = IndexOf("Conversation ended", engine);
  const auto workingAt = IndexOf("Entering Puzzle Working", engine);
  // The lines were shown between the engine's start and the end of the conversation.
  const auto firstLine = IndexOf("Starting Pre-Puzzle Dialogue", engine);
  EXPECT_LT(engine, firstLine);
  EXPECT_LT(firstLine, ended);
  EXPECT_LT(ended, workingAt);
  EXPECT_FALSE(Host::Log::Contains("Skipping dialogue")) << "dialogues play now";

  GrandCentralDispatch::Broadcast<Logic::Iso::Puzzle::IPuzzleSolved>();
  EXPECT_EQ(TapThroughConversation(), 2) << "the two post-puzzle lines";
  const auto postStarted = IndexOf("Starting Post-Puzzle Dialogue", workingAt);
  const auto postEnded = IndexOf("Conversation ended", postStarted);
  const auto movedOn = IndexOf("Entering Post Win Screen", workingAt);
  EXPECT_LT(workingAt, postStarted);
  EXPECT_LT(postStarted, postEnded);
  EXPECT_LT(postEnded, movedOn) << "the story waits for the conversation";
  const auto& lines = Host::Log::Captured();
  for (std::ptrdiff_t i = 0; i < postEnded; ++i)
    EXPECT_NE(lines[static_cast<std::size_t>(i)].level, Host::LogLevel::Error) << lines[static_cast<std::size_t>(i)].text;
  const auto nextPuzzle = [] { return MainMenuEngine::ActiveSave()->storyState->currentStoryElement == "Puzzle 3.1"; };
  EXPECT_TRUE(world->StepUntil(nextPuzzle, 60 * 5, Testing::FrameStep));
}

}  // namespace
