// Corlin speaks in bubbles, played by taps: the story starts at Puzzle 2.1, its introduction is
// tapped through on the standard panel, and in the working phase Corlin's hint opens as a bubble to
// his left; the bubble's continue button is tapped line by line, and once the conversation is over
// the bubble is parked off screen at (200, 200, 0).
#include <gtest/gtest.h>

#include <string>

#include "board/play/PuzzleCameraController.h"
#include "dialogue/PuzzleActor.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/InstancesTracker.h"
#include "game/GameBoot.h"
#include "host/analytics/Analytics.h"
#include "host/analytics/CaptureAnalytics.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/dialogue/ConversationState.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/resources/Resources.h"
#include "host/skeleton/SkeletonAnimation.h"
#include "host/storage/DataFolder.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UIButton.h"
#include "hud/PuzzleSpeechBubble.h"
#include "hud/PuzzleZoomButton.h"
#include "story/StoryLauncher.h"
#include "support/QueuedTouchSource.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "tests/src/dialogue/OnwardTap.h"

namespace {

using namespace Velmora;
using UI::PuzzleSpeechBubble;

class BubblePlaythrough : public Testing::WorldFixture {
 protected:
  BubblePlaythrough() {
    Host::DataFolder::Use(folder.path());
    Host::Log::SetCapture(true);
    Host::Analytics::Install(std::make_shared<Host::CaptureAnalytics>());
    EXPECT_TRUE(GameBoot::RunUntilFirstEngineStarted(*world, 30.0f));
    touches = std::make_shared<Testing::QueuedTouchSource>();
    Host::Input::SetSource(touches);
  }
  ~BubblePlaythrough() override {
    Host::Input::SetSource(nullptr);
    Host::Analytics::Install(nullptr);
  }

  void Tap(Host::Vector2 at, int settle) {
    touches->Add(Host::TouchPhase::Began, at);
    touches->Add(Host::TouchPhase::Ended, at);
    Frames(2 + settle);
  }
  static Host::Vector2 CentreOf(const Host::GameObject* object) {
    const auto corners = object->GetComponent<Host::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  static std::string Dump() {
    std::string all;
    for (const auto& line : Host::Log::Captured()) all += "[" + std::to_string(line.frame) + "] " + line.text + "\n";
    return all;
  }

  // The story from Puzzle 2.1, its introduction played on the standard panel: a tap anywhere for each
  // line, the first answer to Corlin's question.
  void PlayTheIntroductionOfPuzzle21(const Host::DialogueManager*& runtime) {
    ASSERT_TRUE(Story::StoryLauncher::StartStory("Puzzle 2.1"));
    ASSERT_TRUE(world->StepUntil([&] { return (runtime = Host::DialogueManager::Current()) && runtime->IsConversationActive(); },
                                 60 * 30, Testing::FrameStep))
        << Dump();
    for (int guard = 0; runtime->IsConversationActive() && runtime->LastConversationStarted() == "Puzzle 2.1 Intro" && guard < 20; ++guard) {
      Frames(90);
      Tap(Testing::OnwardTap(*world), 5);
    }
  }

  Testing::TempFolder folder;
  std::shared_ptr<Testing::QueuedTouchSource> touches;
};

TEST_F(BubblePlaythrough, CorlinsHintOpensToHisLeftLineByLineAndTheBubbleIsParkedAtTheEnd) {
  const Host::DialogueManager* runtime = nullptr;
  ASSERT_NO_FATAL_FAILURE(PlayTheIntroductionOfPuzzle21(runtime));
  auto* bubble = world->FindObjectOfType<PuzzleSpeechBubble>();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(world->StepUntil([&] { return bubble->TargetPosition() != PuzzleSpeechBubble::ParkedPosition; }, 60 * 10,
                               Testing::FrameStep))
      << Dump();
  EXPECT_EQ(runtime->LastConversationStarted(), "Puzzle 2.1 Hint");

  Dialogue::PuzzleActor* corlin = nullptr;
  for (auto* actor : InstancesTracker<Dialogue::PuzzleActor>::Instances())
    if (actor->actorName == "Corlin") corlin = actor;
  ASSERT_NE(corlin, nullptr);
  // Corlin stood half past the right edge of a 1280x800 window: the box that covers his body lies
  // wholly inside the view, at this size and at 16:9.
  const int width = Host::Screen::width(), height = Host::Screen::height();
  for (const Host::Vector2 size : {Host::Vector2{1280, 800}, Host::Vector2{1280, 720}}) {
    Host::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Frames(2);
    const auto* body = corlin->GetComponent<Host::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    for (const float x : {-0.5f, 0.5f})
      for (const float y : {-0.5f, 0.5f}) {
        const Host::Vector3 corner = Host::Camera::main()->WorldToScreenPoint(corlin->transform().TransformPoint(
            {body->offset.x + x * body->size.x, body->offset.y + y * body->size.y, 0}));
        EXPECT_TRUE(corner.x >= 0 && corner.x <= size.x && corner.y >= 0 && corner.y <= size.y)
            << size.x << "x" << size.y << ": a corner of Corlin at " << corner.x << ", " << corner.y;
      }
  }
  Host::Screen::SetSize(width, height);
  Frames(2);
  int lines = 0;
  while (runtime->IsConversationActive() && lines < 10) {
    Frames(30);
    EXPECT_EQ(bubble->transform().localScale, Host::Vector3(-1, 1, 1)) << "line " << lines << ": to the left";
    EXPECT_LT(bubble->TargetPosition().x, corlin->transform().position().x) << "left of Corlin";
    EXPECT_FALSE(bubble->TextLabel()->text.empty());
    // He points while he speaks the first line and sits down for the second.
    const Host::SkeletonAnimation* body = corlin->Animations()->activeSkeleton.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->name, lines == 0 ? "Standing" : "Sitting");
    EXPECT_EQ(body->CurrentAnimationName(), lines == 0 ? "point" : "rest");
    Tap(CentreOf(bubble->continueButton->gameObject()), 2);
    ++lines;
  }
  EXPECT_EQ(lines, 2) << "the hint's two lines, one tap each";
  EXPECT_FALSE(runtime->IsConversationActive());
  Frames(2);
  EXPECT_EQ(bubble->TargetPosition(), Host::Vector3(200, 200, 0)) << "parked off screen";
  for (const auto& line : Host::Log::Captured()) EXPECT_NE(line.level, Host::LogLevel::Error) << line.text;
}

// The bar's Zoom button did nothing: a press zooms the board in to the puzzle camera's close view and a
// second press back out, through the pointer like any button.
TEST_F(BubblePlaythrough, TheBarsZoomButtonZoomsTheBoardInAndOutAgain) {
  const Host::DialogueManager* runtime = nullptr;
  ASSERT_NO_FATAL_FAILURE(PlayTheIntroductionOfPuzzle21(runtime));
  ASSERT_TRUE(world->StepUntil([] { return Host::Log::Contains("Entering Puzzle Working"); }, 60 * 10, Testing::FrameStep))
      << Dump();
  Frames(120);
  auto* camera = world->FindObjectOfType<Logic::Iso::PuzzleCameraController>();
  ASSERT_NE(camera, nullptr);
  const Host::Camera* view = camera->gameObject()->GetComponent<Host::Camera>();
  ASSERT_NE(view, nullptr);
  Host::GameObject* zoom = nullptr;
  for (auto* button : world->FindObjectsOfType<UI::PuzzleZoomButton>()) zoom = button->gameObject();
  ASSERT_NE(zoom, nullptr) << "the configuration shows the Zoom button";
  Tap(CentreOf(zoom), 5);
  EXPECT_TRUE(camera->ZoomedIn());
  EXPECT_FLOAT_EQ(view->orthographicSize, camera->zoomedInSize);
  Tap(CentreOf(zoom), 5);
  EXPECT_FALSE(camera->ZoomedIn());
  EXPECT_FLOAT_EQ(view->orthographicSize, camera->zoomedOutSize);
}

// In the tutorial the Zoom button (and every HUD control) did nothing: its working line stays on the
// panel while the board is played, and the panel's tap-anywhere catcher took every press.
TEST_F(BubblePlaythrough, TheTutorialsZoomButtonWorksWhileItsWorkingLineIsShown) {
  ASSERT_TRUE(Story::StoryLauncher::StartStory("Tutorial 1.1"));
  const Host::DialogueManager* runtime = nullptr;
  const auto entry = [&] {
    const Host::ConversationState* state = runtime ? runtime->CurrentConversationState() : nullptr;
    return state && state->subtitle.dialogueEntry ? state->subtitle.dialogueEntry->id : -1;
  };
  ASSERT_TRUE(world->StepUntil([&] { return (runtime = Host::DialogueManager::Current()) && entry() == 1; }, 60 * 30,
                               Testing::FrameStep))
      << Dump();
  // Line 3 puts the shelf out, and the panel then stands aside without its tap-anywhere cover: the
  // player taps the panel's own continue button.
  for (int guard = 0; entry() != 4 && guard < 10; ++guard) {
    Frames(90);
    const auto* panel = world->FindObjectOfType<Dialogue::StandardDialogueUI>();
    const Host::UIButton* next = panel ? panel->npcContinueButton.Get() : nullptr;
    Tap(next && next->isActiveAndEnabled() && !panel->IsTapAnywhereShown() ? CentreOf(next->gameObject()) : Testing::OnwardTap(*world), 5);
  }
  ASSERT_EQ(entry(), 4) << "the line the board is played under";
  Frames(120);
  auto* camera = world->FindObjectOfType<Logic::Iso::PuzzleCameraController>();
  ASSERT_NE(camera, nullptr);
  Host::GameObject* zoom = nullptr;
  for (auto* button : world->FindObjectsOfType<UI::PuzzleZoomButton>()) zoom = button->gameObject();
  ASSERT_NE(zoom, nullptr);
  Tap(CentreOf(zoom), 5);
  EXPECT_TRUE(camera->ZoomedIn()) << "the press reached the Zoom button";
  EXPECT_EQ(entry(), 4) << "and did not move the conversation on";
}

}  // namespace
