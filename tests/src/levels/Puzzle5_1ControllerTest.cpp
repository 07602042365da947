// Puzzle 5-1's scenery commands: fades, turns of outlines, their end commands, and the protagonist.
#include <gtest/gtest.h>

#include <string>

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/render/Outline.h"
#include "host/sprites/Sprite.h"
#include "puzzle/levels/Puzzle5_1Controller.h"
#include "puzzle/levels/Puzzle5_1Keys.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Puzzle;
using Bus = Velmora::GrandCentralDispatch;

// Drives the puzzle's scenery commands through the bus and reads the results from the sprites,
// their outlines and the controller's counts of running routines. The constructor fills the sprite
// groups first and then runs the two set-up calls, so the set-up finds the sprites in place. The
// tests then send a command, let frames pass and look again; Frames(60) stands for one second.
class Puzzle5_1Test : public Testing::WorldFixture {
 protected:
  Puzzle5_1Test() {
    script = world->CreateObject("Script")->AddComponent<Puzzle5_1Controller>();
    // The landmark group is listed three times so that it gets three sprites, while each border
    // group gets one.
    for (auto* group : {&script->grassBorderSprites, &script->treeBorderSprites, &script->rockBorderSprites,
                        &script->exampleLandmarks, &script->exampleLandmarks, &script->exampleLandmarks})
      group->emplace_back(world->CreateObject("Sprite")->AddComponent<Host::Sprite>());
    script->InitializeScene();
    script->InitializePuzzleNormally();
  }
  // A sprite with no Outline component counts as not outlined, the same as one whose outline is
  // disabled. An index past the group's end throws from at().
  static bool Outlined(const Puzzle5_1Controller::Sprites& group, std::size_t i = 0) {
    auto* o = group.at(i)->GetComponent<Host::Outline>();
    return o && o->enabled();
  }

  Puzzle5_1Controller* script = nullptr;
};

TEST_F(Puzzle5_1Test, BordersFadeInThenTakeTurnsAtTheOutline) {
  EXPECT_EQ(script->grassBorderSprites[0]->color.a, 0) << "hidden by a fresh start";
  Bus::Command<IHighlightPuzzle5_1Border>();
  Frames(60);
  EXPECT_FALSE(Outlined(script->grassBorderSprites)) << "no outline in the first 1.5 s";
  Frames(40);
  EXPECT_EQ(script->grassBorderSprites[0]->color.a, 1);
  EXPECT_TRUE(Outlined(script->grassBorderSprites));
  // Frame 220 in all: the outline has moved on from the grass to the trees.
  Frames(120);
  EXPECT_FALSE(Outlined(script->grassBorderSprites));
  EXPECT_TRUE(Outlined(script->treeBorderSprites));
  Bus::Command<IUnhighlightPuzzle5_1Border>();
  // No frame runs between the command and this check, so the end command must clear the outline
  // itself.
  EXPECT_FALSE(Outlined(script->treeBorderSprites));
  EXPECT_EQ(script->RunningBorderRoutines(), 0);
}

TEST_F(Puzzle5_1Test, landmark_outlines_no_longer_cycle_after_a_second_fade_in_is_ended) {
  Bus::Command<IFadeInAndHighlightPuzzle5_1Landmarks>();
  Frames(30);
  Bus::Command<IFadeInAndHighlightPuzzle5_1Landmarks>();
  // The second command does not replace the first: both routines run, and the one end command has
  // to stop both.
  EXPECT_EQ(script->RunningLandmarkRoutines(), 2);
  Bus::Command<IUnhighlightPuzzle5_1Landmarks>();
  EXPECT_EQ(script->RunningLandmarkRoutines(), 0);
  Frames(600);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Outlined(script->exampleLandmarks, i)) << i;
}

TEST_F(Puzzle5_1Test, OnlyTheProtagonistCanFadeIn) {
  Bus::Command<IFadeInPuzzleActor, std::string, float>("Bob", 1);
  EXPECT_TRUE(Host::Log::Contains("Cannot fade in puzzle actor \"Bob\", because they do not exist in this puzzle"));
  Host::Log::ClearCaptured();
  Bus::Command<IFadeInPuzzleActor, std::string, float>("Nalweh", 0);
  EXPECT_FALSE(Host::Log::Contains("Cannot fade in puzzle actor \"Nalweh\", because they do not exist in this puzzle"));
}

TEST_F(Puzzle5_1Test, DisablingHidesTheBordersAndDropsTheCommands) {
  Bus::Command<IHighlightPuzzle5_1Border>();
  script->Disable();
  EXPECT_FALSE(script->grassBorderSprites[0]->gameObject()->activeSelf());
  EXPECT_TRUE(script->exampleLandmarks[0]->gameObject()->activeSelf()) << "landmarks are left as they are";
  EXPECT_FALSE((Bus::IsCommandRegistered<IHighlightPuzzle5_1Border>()));
  EXPECT_EQ(script->RunningBorderRoutines(), 0);
}

}  // namespace
