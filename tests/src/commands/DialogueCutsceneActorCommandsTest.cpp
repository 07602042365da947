// The dialogue panel, cutscene, level 5-1 and puzzle actor commands.
#include <gtest/gtest.h>

#include "CommandTest.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/PuzzleActor.h"
#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "host/scenes/SceneLoader.h"
#include "host/skeleton/SkeletonAnimation.h"
#include "host/timeline/CutscenePlayer.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

namespace {

using namespace Velmora::Dialogue;
using namespace Velmora::Puzzle;
using Testing::CommandCase;
using Velmora::GrandCentralDispatch;

// Plays dialogue sequences for the panel, cutscene, level 5-1 and puzzle actor commands and
// compares what each one logs and sends with what is expected. The constructor registers a
// recorder for each bus key these commands send, so a message ends up as text in the fixture's
// sent list, and Run returns it together with the captured log. Commands that act on a timeline or
// a skeleton send nothing that is recorded, so their tests build a player or load a scene first
// and then read the objects' state. The sequencer's running count tells commands that end in their
// start from those that stay active.
class DialogueCutsceneActorCommandsTest : public Testing::CommandTest {
 protected:
  // The base constructor has called GrandCentralDispatch::Init() before this body runs, so the
  // recorders are registered after it. The types after each key are the message's arguments and
  // must match what the command sends.
  DialogueCutsceneActorCommandsTest() {
    RecordCommand<IEnableTapAnywhereToContinue, bool>("IEnableTapAnywhereToContinue");
    RecordCommand<ISetClearPanelOnEmptySubtitle, bool>("ISetClearPanelOnEmptySubtitle");
    RecordCommand<ISetNPCSubtitlePaused, bool>("ISetNPCSubtitlePaused");
    // A key without argument types is recorded with empty parentheses, as
    // "IHideStandardDialogue()".
    RecordCommand<IHideStandardDialogue>("IHideStandardDialogue");
    RecordCommand<IShowStandardDialogue>("IShowStandardDialogue");
    RecordCommand<ISetClearPuppetsOnEnd, bool>("ISetClearPuppetsOnEnd");
    RecordCommand<IFadeInPuzzleActor, std::string, float>("IFadeInPuzzleActor");
    RecordCommand<IFadeOutPuzzle5_1ExamplePiece>("IFadeOutPuzzle5_1ExamplePiece");
    RecordCommand<IHighlightPuzzle5_1Border>("IHighlightPuzzle5_1Border");
    RecordCommand<IFadeInAndHighlightPuzzle5_1EntranceAndExit>("IFadeInAndHighlightPuzzle5_1EntranceAndExit");
    RecordCommand<IFadeInAndHighlightPuzzle5_1Landmarks>("IFadeInAndHighlightPuzzle5_1Landmarks");
    RecordCommand<IFadeInAndHighlightPuzzle5_1MapScrap>("IFadeInAndHighlightPuzzle5_1MapScrap");
    RecordCommand<IUnhighlightPuzzle5_1Border>("IUnhighlightPuzzle5_1Border");
    RecordCommand<IUnhighlightPuzzle5_1EntranceAndExit>("IUnhighlightPuzzle5_1EntranceAndExit");
    RecordCommand<IUnhighlightPuzzle5_1Landmarks>("IUnhighlightPuzzle5_1Landmarks");
    RecordCommand<IUnhighlightPuzzle5_1MapScrap>("IUnhighlightPuzzle5_1MapScrap");
  }
};

TEST_F(DialogueCutsceneActorCommandsTest, PanelAndLevelCommandsCheckCountsAndSendTheirMessages) {
  // Only these two commands log through the prefix in this table, so a refusal reads
  // "[Intro][12][EnableTapAnywhereToContinue]: Too few parameters..."; the others are expected
  // with their bare text.
  const std::string tap = "EnableTapAnywhereToContinue", clear = "SetClearPanelOnEmptySubtitle";
  // A word that is no bool does not fail; it gives the command's own default: "maybe" sends False
  // for EnableTapAnywhereToContinue but True for SetClearPanelOnEmptySubtitle. FadeInPuzzleActor
  // likewise sends 1 when the duration is left out and 0 when it is no number. The vector is not
  // const because the level 5-1 rows are appended below.
  std::vector<CommandCase> cases = {
      {"EnableTapAnywhereToContinue(true)", {}, {"IEnableTapAnywhereToContinue(True)"}},
      {"EnableTapAnywhereToContinue(maybe)", {}, {"IEnableTapAnywhereToContinue(False)"}},
      {"EnableTapAnywhereToContinue()", {Prefixed(tap, "Too few parameters. Expected: EnableTapAnywhereToContinue(bool enable)")}, {}},
      {"EnableTapAnywhereToContinue(a, b)", {Prefixed(tap, "Too many parameters. Expected: EnableTapAnywhereToContinue(bool enable)")}, {}},
      {"SetClearPanelOnEmptySubtitle(false)", {}, {"ISetClearPanelOnEmptySubtitle(False)"}},
      {"SetClearPanelOnEmptySubtitle(maybe)", {}, {"ISetClearPanelOnEmptySubtitle(True)"}},
      {"SetClearPanelOnEmptySubtitle()", {Prefixed(clear, "Too few parameters. Expected: SetClearPanelOnEmptySubtitle(bool clear)")}, {}},
      {"SetClearPanelOnEmptySubtitle(a, b)", {Prefixed(clear, "Too many parameters. Expected: SetClearPanelOnEmptySubtitle(bool clear)")}, {}},
      {"SetNPCSubtitlePaused(TRUE)", {}, {"ISetNPCSubtitlePaused(True)"}},
      {"SetNPCSubtitlePaused(maybe)", {}, {"ISetNPCSubtitlePaused(False)"}},
      {"SetNPCSubtitlePaused()", {"SetNPCSubtitlePaused: Too few parameters. Expexted SetNPCSubtitlePaused(bool paused)"}, {}},
      {"SetNPCSubtitlePaused(a, b)", {"SetNPCSubtitlePaused: Too many parameters. Expexted SetNPCSubtitlePaused(bool paused)"}, {}},
      {"SetClearPuppetsOnEnd(true)", {}, {"ISetClearPuppetsOnEnd(True)"}},
      {"SetClearPuppetsOnEnd()", {"SetClearPuppetsOnEnd: Too few parameters. Expected: (bool clearPuppetsOnEnd)"}, {}},
      {"SetClearPuppetsOnEnd(a, b)", {"SetClearPuppetsOnEnd: Too many parameters. Expected: (bool clearPuppetsOnEnd)"}, {}},
      {"ContinueCutscene()", {"ContinueCutscene: No active cutsene acessor found"}, {}},
      {"ContinueCutscene(now)", {"ContinueCutscene does not accept parameters"}, {}},
      // Level 5-1.
      {"FadeInPuzzleActor(Nalweh)", {}, {"IFadeInPuzzleActor(Nalweh, 1)"}},
      {"FadeInPuzzleActor(Nalweh, 2.5)", {}, {"IFadeInPuzzleActor(Nalweh, 2.5)"}},
      {"FadeInPuzzleActor(Nalweh, slow)", {}, {"IFadeInPuzzleActor(Nalweh, 0)"}},
      {"FadeInPuzzleActor()",
       {"Too few parameters. Expected: FadeInPuzzleActor(string actorName, float duration) or FadeInPuzzleActor(string actorName)"}, {}},
      {"FadeInPuzzleActor(a, 1, 2)",
       {"Too many parameters. Expected: FadeInPuzzleActor(string actorName, float duration) or FadeInPuzzleActor(string actorName)"}, {}},
  };
  // The eight level 5-1 commands without parameters: what each sends, and its refusal text.
  const struct {
    const char* name;
    // The key can differ from the command's name: HighlightPuzzle5_1Landmarks sends
    // IFadeInAndHighlightPuzzle5_1Landmarks.
    const char* key;
    // The name the refusal log uses, kept apart because the two EntranceAndExit commands call
    // themselves Signs there.
    const char* refusal;
  } level[] = {
      {"FadeOutPuzzle5_1ExamplePiece", "IFadeOutPuzzle5_1ExamplePiece", "FadeOutPuzzle5_1ExamplePiece"},
      {"HighlightPuzzle5_1Border", "IHighlightPuzzle5_1Border", "HighlightPuzzle5_1Border"},
      {"HighlightPuzzle5_1EntranceAndExit", "IFadeInAndHighlightPuzzle5_1EntranceAndExit", "HighlightPuzzle5_1Signs"},
      {"HighlightPuzzle5_1Landmarks", "IFadeInAndHighlightPuzzle5_1Landmarks", "HighlightPuzzle5_1Landmarks"},
      {"HighlightPuzzle5_1MapScrap", "IFadeInAndHighlightPuzzle5_1MapScrap", "HighlightPuzzle5_1MapScrap"},
      {"UnhighlightPuzzle5_1Border", "IUnhighlightPuzzle5_1Border", "UnhighlightPuzzle5_1Border"},
      {"UnhighlightPuzzle5_1EntranceAndExit", "IUnhighlightPuzzle5_1EntranceAndExit", "UnhighlightPuzzle5_1Signs"},
      {"UnhighlightPuzzle5_1Landmarks", "IUnhighlightPuzzle5_1Landmarks", "UnhighlightPuzzle5_1Landmarks"},
      {"UnhighlightPuzzle5_1MapScrap", "IUnhighlightPuzzle5_1MapScrap", "UnhighlightPuzzle5_1MapScrap"},
  };
  std::vector<std::string> sequences;  // keeps the texts the cases point at
  // Each command adds two texts, so row i has its valid call at 2 * i and its refused call at 2 *
  // i + 1. For i = 1 these are sequences[2], "HighlightPuzzle5_1Border()", and sequences[3],
  // "HighlightPuzzle5_1Border(x)".
  for (const auto& l : level) {
    sequences.push_back(std::string(l.name) + "()");
    sequences.push_back(std::string(l.name) + "(x)");
  }
  // This must stay a second loop: c_str() pointers are taken only once sequences has stopped
  // growing, since a push_back that reallocates would leave earlier pointers dangling.
  for (std::size_t i = 0; i < std::size(level); ++i) {
    cases.push_back({sequences[2 * i].c_str(), {}, {std::string(level[i].key) + "()"}});
    cases.push_back({sequences[2 * i + 1].c_str(), {std::string(level[i].refusal) + " does not accept parameters"}, {}});
  }
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "every one of them stops at once";
}

TEST_F(DialogueCutsceneActorCommandsTest, PanelSlidesKeepTheSequenceRunningUntilTheLineIsLeft) {
  const std::vector<CommandCase> cases = {
      {"HideStandardDialogue()", {}, {"IHideStandardDialogue()"}},
      {"ShowStandardDialogue()", {}, {"IShowStandardDialogue()"}},
      {"HideStandardDialogue(x)", {"HideStandardDialogue does not accept parameters."}, {}},
      {"ShowStandardDialogue(x)", {"ShowStandardDialogue does not accept parameters."}, {}},
  };
  // The expected count stays 1 from row to row instead of climbing to 4, so each newly played
  // sequence takes the place of the one before it.
  for (const CommandCase& c : cases) {
    EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
    EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << c.sequence << " stays active, after a failure too";
  }
  // Stopping the sequencer by hand stands in for leaving the line.
  manager.sequencer().Stop();
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u) << "until the line is left";
}

TEST_F(DialogueCutsceneActorCommandsTest, ContinueCutsceneResumesThePausedTimeline) {
  // Playing and then pausing puts the player in the one state from which resuming can be seen in
  // both checks below.
  auto* player = world->CreateObject("Timeline")->AddComponent<Host::CutscenePlayer>();
  player->duration = 5;
  player->Play();
  player->Pause();
  // The lambda captures the local pointer by reference, so this registration must not outlive the
  // test body; the deregistration further down removes it.
  GrandCentralDispatch::RegisterRequest<Host::CutscenePlayer>(Host::Delegate<Host::CutscenePlayer*()>([&] { return player; }));
  EXPECT_EQ(Run("ContinueCutscene()"), (Outcome{}));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FALSE(player->IsPaused());

  GrandCentralDispatch::DeregisterRequest<Host::CutscenePlayer>();
  // The return type is spelled out because a lambda returning a bare nullptr would deduce
  // std::nullptr_t. The expected error is the same as in the table above, where no provider is
  // registered at all.
  GrandCentralDispatch::RegisterRequest<Host::CutscenePlayer>(
      Host::Delegate<Host::CutscenePlayer*()>([]() -> Host::CutscenePlayer* { return nullptr; }));
  EXPECT_EQ(Run("ContinueCutscene()"), (Outcome{{"ContinueCutscene: No active cutsene acessor found"}, {}}))
      << "a provider that answers no player";
}

TEST_F(DialogueCutsceneActorCommandsTest, PlayPuzzleActorAnimationPlaysOnTheFirstActorOfThatName) {
  // Nalweh (standing and sitting bodies), Torvesa, and a second Nalweh without animations.
  world->LoadSceneAsync("PuzzleActors", Host::LoadSceneMode::Additive);
  // The load is asynchronous, so the world is stepped once before its objects are looked up.
  world->Step(0);
  auto* first = world->Find("Nalweh")->GetComponent<PuzzleActorSkeletalAnimationController>();
  auto* other = world->Find("Torvesa")->GetComponent<PuzzleActorSkeletalAnimationController>();
  // Asserted because the lines below dereference both controllers.
  ASSERT_TRUE(first && other);
  Host::SkeletonAnimation* standing = first->FindSkeleton("Standing");
  Host::SkeletonAnimation* sitting = first->FindSkeleton("Sitting");
  ASSERT_TRUE(standing && sitting);
  const std::string play = "PlayPuzzleActorAnimation";
  const std::string expected = "(string actorName, string skeletonAnimation, string animationName)";

  // The short form with three parameters: the animation loops, and it is still timed, as the
  // pending count shows.
  EXPECT_EQ(Run("PlayPuzzleActorAnimation(Nalweh, Standing, wave)"), (Outcome{}));
  EXPECT_EQ(first->activeSkeleton.Get(), standing);
  EXPECT_EQ(standing->CurrentAnimationName(), "wave");
  EXPECT_TRUE(standing->IsLooping());
  EXPECT_EQ(first->PendingTimedAnimations(), 1) << "three seconds when no duration is given";
  // The fourth parameter is the duration and the fifth turns looping off.
  EXPECT_EQ(Run("PlayPuzzleActorAnimation(Nalweh, Sitting, talk, 0.5, false)"), (Outcome{}));
  EXPECT_EQ(first->activeSkeleton.Get(), sitting);
  EXPECT_EQ(sitting->CurrentAnimationName(), "talk");
  EXPECT_FALSE(sitting->IsLooping());
  // No frames run between the two commands, so the first timed animation is still pending and the
  // second adds to it instead of replacing it.
  EXPECT_EQ(first->PendingTimedAnimations(), 2);
  EXPECT_EQ(other->activeSkeleton.Get(), nullptr) << "only the first Nalweh";

  // Actor names are matched with their case, so "nalweh" does not find Nalweh.
  EXPECT_EQ(Run("PlayPuzzleActorAnimation(nalweh, Standing, wave)"),
            (Outcome{{Prefixed(play, "Cannot find a puzzle actor for an actor named nalweh")}, {}}));
  // Two parameters are refused here and six below, while the calls above pass with three and five.
  EXPECT_EQ(Run("PlayPuzzleActorAnimation(Nalweh, Standing)"), (Outcome{{Prefixed(play, "Not enough parameters. Expected input " + expected)}, {}}));
  EXPECT_EQ(Run("PlayPuzzleActorAnimation(a, b, c, 1, true, x)"),
            (Outcome{{Prefixed(play, "Too many parameters. Expected input " + expected)}, {}}));
  // The last command run was refused for its count, so a failed call stays active as well.
  EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << "it stays active until the line is left";
}

}  // namespace
