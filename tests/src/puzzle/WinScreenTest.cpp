// The win screen template: message, unlocks and reveals, the close button, the 4:3 layout, the
// order of its opening, and what it does with authored lists that do not fit the configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "host/audio/AudioLog.h"
#include "host/audio/MusicDucking.h"
#include "host/loop/Time.h"
#include "host/resources/Resources.h"
#include "host/scenes/SceneLoader.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "src/puzzle/LevelFixture.h"
#include "puzzle/winscreen/WinScreenController.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "puzzle/winscreen/WinScreenMarble.h"
#include "puzzle/winscreen/WinScreenMarbleController.h"
#include "puzzle/winscreen/WinScreenParticleEffectController.h"
#include "puzzle/winscreen/WinScreenPuppet.h"
#include "puzzle/winscreen/WinScreenPuppetController.h"

namespace {

using namespace Velmora::Puzzle;

// Opens the real win screen template in a level world and watches it frame by frame. A test first
// sets the puzzle's win configuration and the unlocked record, then calls Build to create the
// screen and Open to send the command that starts it; changes to the created screen go between the
// two. From then on the opening runs on game time, so tests wait with Seconds or
// SecondsUntilClosable before they look at reveals or close the screen.
class WinScreenTest : public Testing::LevelFixture {
 protected:
  explicit WinScreenTest(float aspect = 16.0f / 9.0f) : LevelFixture(aspect) {
    // Counts the closing broadcasts, so a test can tell one from none or several.
    Bus::RegisterBroadcastListener<IWinScreenClosed>(Host::Action([this] { ++closed; }));
  }

  void Build() {
    screen = Host::InstantiateTemplate("Templates/WinScreen/Win Screen");
    ASSERT_NE(screen, nullptr);
    controller = screen->GetComponent<WinScreenController>();
    ASSERT_NE(controller, nullptr);
    // Sounds made while the template was created are dropped, so the log holds those of the
    // opening.
    Host::AudioLog::Clear();
  }
  void Open() { Bus::Command<IOpenWinScreen>(); }
  std::string Message() const { return controller->winScreenMessage->text; }
  bool CanClose() const { return controller->closeButton->IsInteractable(); }
  Host::Image* Picture(int i) const {
    return controller->marbleController->marbles.at(static_cast<std::size_t>(i))->marble.Get();
  }
  bool PictureShown(int i) const { return Picture(i)->gameObject()->activeSelf(); }
  // Gives null for an actor the template lacks; callers use the result unchecked, so they must
  // name one that exists.
  WinScreenPuppet* PuppetOf(const std::string& actor) const {
    for (auto& puppet : controller->puppetController->winScreenPuppets)
      if (puppet->actorName == actor) return puppet.Get();
    return nullptr;
  }
  // Frames until the close button is enabled; -1 when it never is within `limit` seconds.
  float SecondsUntilClosable(float limit = 10) {
    const float start = Host::Time::time();
    // Gives 0 when the button is enabled from the start and -1 on timeout, so a check for more
    // than 0 also proves that the button was locked at first.
    while (!CanClose()) {
      if (Host::Time::time() - start > limit) return -1;
      Frame();
    }
    return Host::Time::time() - start;
  }

  Host::GameObject* screen = nullptr;
  WinScreenController* controller = nullptr;
  int closed = 0;
};

// The aspect is handed to the base while the fixture is constructed, before a test body runs, so
// another screen shape needs a fixture of its own.
class WinScreenOnFourByThree : public WinScreenTest {
 protected:
  WinScreenOnFourByThree() : WinScreenTest(1.3333f) {}
};

TEST_F(WinScreenTest, NothingNewShowsTheReplayMessageRevealsNothingAndClosesAfterTheSlide) {
  struct Case {
    const char* name;
    std::vector<std::string> granted;
    std::vector<std::string> unlockedBefore;
  };
  // The replay lists its earlier unlocks in the opposite order to the grant, so the comparison of
  // the record below would catch a reordering as well as a duplicate.
  const Case cases[] = {{"no items", {}, {}}, {"a replay", {"Tolvenn Homes", "Tolvenn Songs"}, {"Tolvenn Songs", "Tolvenn Homes"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    puzzle.winScreenConfig.tolvennFactsUnlocked = c.granted;
    Unlocked() = c.unlockedBefore;
    Build();
    Open();
    EXPECT_EQ(Message(), "You're a master puzzler!");
    EXPECT_FALSE(CanClose());
    // Slide 0.5 s, then the button's 0.5 s fade: nothing to reveal in between.
    const float wait = SecondsUntilClosable();
    EXPECT_NEAR(wait, 1.0f, 0.05f);
    EXPECT_EQ(Unlocked(), c.unlockedBefore);
    // Items unlocked earlier show at once, without a reveal: in the replay Homes is marble 0 and
    // Songs marble 1, while marble 2 stays hidden. With no items all three are hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PictureShown(i), i < 2 && !c.unlockedBefore.empty()) << "marble " << i;
    // The old screen goes, and a frame passes, before the next case builds its own.
    world->Destroy(screen);
    Frame();
  }
}

TEST_F(WinScreenTest, TwoNewItemsUnlockInOrderAndRevealOneAfterTheOther) {
  // Trades belongs to marble 2 and Homes to marble 0, so reveals in the order granted run against
  // the order of the row.
  puzzle.winScreenConfig.tolvennFactsUnlocked = {"Tolvenn Trades", "Tolvenn Homes"};
  Build();
  Open();
  EXPECT_EQ(Message(), "Bonus chapter unlocked!");
  float firstShown = -1, secondShown = -1, firstFull = -1;
  const float start = Host::Time::time();
  // Notes the first frame on which each event is seen, with -1 for not yet; the 10 seconds end the
  // loop if the button never comes on.
  while (!CanClose() && Host::Time::time() - start < 10) {
    Frame();
    const float now = Host::Time::time() - start;
    if (firstShown < 0 && PictureShown(2)) firstShown = now;
    // The alpha counts only once the picture is shown, since a hidden picture may already hold
    // full alpha.
    if (firstShown >= 0 && firstFull < 0 && Picture(2)->color.a >= 1) firstFull = now;
    if (secondShown < 0 && PictureShown(0)) {
      secondShown = now;
      EXPECT_FLOAT_EQ(Picture(2)->color.a, 1) << "the first reveal has ended before the second begins";
    }
  }
  ASSERT_TRUE(CanClose());
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"Tolvenn Trades", "Tolvenn Homes"}));
  EXPECT_NEAR(firstShown, 0.5f, 0.05f) << "after the puppets' slide";
  // The gap between the two starts equals one reveal's length, so the second follows without a
  // pause or an overlap.
  EXPECT_NEAR(secondShown - firstShown, WinScreenMarble::RevealAnimDuration, 0.05f);
  EXPECT_NEAR(firstFull - firstShown, WinScreenMarble::RevealAnimDuration, 0.05f);
  EXPECT_FALSE(PictureShown(1));
  EXPECT_FLOAT_EQ(Picture(0)->color.a, 1);
  // The win screen changes the record in memory only.
  EXPECT_EQ(service->saves, 0);
}

// The template once named three marbles "Grey Parrot": each revealed marble must read its own item's name.
TEST_F(WinScreenTest, RevealedMarblesNameTheirOwnItemsNotOneAnimalThreeTimes) {
  struct Case {
    const char* puzzle;
    std::vector<std::string> names;
  };
  const Case cases[] = {{"Puzzle 2.1", {"Pangolin", "Sea Turtle", "Helmeted Hornbill"}},
                        {"Puzzle 3.1", {"Grey Parrot", "Radiated Tortoise"}}};
  auto shipped = Host::Resources::Load<Velmora::UI::PrequelGameConfig>("Config/PrequelGameConfig");
  ASSERT_NE(shipped, nullptr);
  // The shipped puzzles name shipped items, which the fixture's own list need not contain.
  config.gameFlowConfigs.awarenessItems = shipped->gameFlowConfigs.awarenessItems;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.puzzle);
    auto element = Host::Resources::Load<PuzzleStoryElement>(std::string("Story/Puzzles/") + c.puzzle);
    ASSERT_NE(element, nullptr);
    puzzle.winScreenConfig.tolvennFactsUnlocked = element->winScreenConfig.tolvennFactsUnlocked;
    // Earlier unlocks are shown too, so without this the second case would also list the three
    // names of the first.
    Unlocked().clear();
    Build();
    Open();
    // Waits for the reveals to end, as a marble not yet revealed is inactive and would be left out
    // of the names.
    ASSERT_GT(SecondsUntilClosable(), 0);
    std::vector<std::string> shown;
    for (const auto& marble : controller->marbleController->marbles) {
      ASSERT_NE(marble->label.Get(), nullptr) << "every marble has a name under it";
      if (marble->marble->gameObject()->activeSelf()) shown.push_back(marble->label->text);
    }
    // The names are gathered along the row, so this checks their order as well.
    EXPECT_EQ(shown, c.names);
    world->Destroy(screen);
    Frame();
  }
}

// A large spinning see-through shape crossed the title and the items: grown to its full size and in any
// turn, the sun rays stay between the title and the close button, centred on the marble row.
TEST_F(WinScreenTest, SunRaysTurnBehindTheMarbleRowClearOfTheTitleAndTheButton) {
  puzzle.winScreenConfig.tolvennFactsUnlocked = {"Tolvenn Homes"};
  Build();
  Open();
  Seconds(1);  // the rays' growth has ended
  auto* rays = controller->particleEffectController.Get();
  ASSERT_TRUE(rays->gameObject()->activeInHierarchy());
  // The middle of two opposite corners is the centre of a rectangle at any rotation, so the rays'
  // turning does not shift it.
  const auto middleOf = [](const std::array<Host::Vector3, 4>& c) { return (c[0] + c[2]) * 0.5f; };
  const Host::Vector3 centre = middleOf(rays->GetComponent<Host::RectTransform>()->GetWorldCorners());
  const Host::Vector3 row = middleOf(controller->marbleController->marbles.at(2)->GetComponent<Host::RectTransform>()->GetWorldCorners());
  EXPECT_NEAR(centre.y, row.y, 1) << "centred on the marbles";
  // Corner 0 is the bottom left and corner 1 the top left, hence index 0 for the title's lower
  // edge and index 1 for the button's upper edge.
  const float titleBottom = controller->winScreenMessage->GetComponent<Host::RectTransform>()->GetWorldCorners()[0].y;
  const float buttonTop = controller->closeButton->GetComponent<Host::RectTransform>()->GetWorldCorners()[1].y;
  // Four samples a second apart catch the rays at different turns.
  for (int frame = 0; frame < 4; ++frame) {
    float reach = 0;  // the farthest corner of any ray from the centre: the rays' circle, whatever their turn
    for (auto* ray : rays->gameObject()->GetComponentsInChildren<Host::Image>())
      for (const Host::Vector3& corner : ray->GetComponent<Host::RectTransform>()->GetWorldCorners())
        reach = std::max(reach, (corner - centre).magnitude());
    // With a centre at 300 and a reach of 120, say, the title would have to end above 420 and the
    // button below 180.
    EXPECT_LT(centre.y + reach, titleBottom) << "the rays reach into the title";
    EXPECT_GT(centre.y - reach, buttonTop) << "the rays reach into the close button";
    Seconds(1);
  }
}

TEST_F(WinScreenTest, MarblesWithoutAnItemHaveNoName) {
  Build();
  Open();
  const auto& marbles = controller->marbleController->marbles;
  // Without spare marbles the loop would never reach the empty name it is meant to check.
  ASSERT_GT(marbles.size(), config.gameFlowConfigs.awarenessItems.size());
  // Nothing has been granted, so the labels are filled in even for marbles that stay hidden.
  for (std::size_t i = 0; i < marbles.size(); ++i)
    EXPECT_EQ(marbles[i]->label->text, i < 3 ? config.gameFlowConfigs.awarenessItems[i].displayName : "") << "marble " << i;
}

TEST_F(WinScreenTest, OpeningBroadcastsBeforeAnySoundOrPicture) {
  Build();
  bool heard = false;
  // The listener runs inside Open, and its checks see the screen as it is at the moment of the
  // broadcast. The flag proves that it ran at all; otherwise the checks inside could be skipped
  // unnoticed.
  Bus::RegisterBroadcastListener<IOpenedWinScreen>(Host::Action([&] {
    heard = true;
    EXPECT_TRUE(Host::AudioLog::Entries().empty());
    EXPECT_FALSE(controller->winScreenUIElement->gameObject()->activeSelf());
    // Asks about the whole hierarchy, because the glow may be switched on itself and still be
    // hidden by an inactive parent.
    EXPECT_FALSE(controller->upperGlow->gameObject()->activeInHierarchy());
  }));
  Open();
  EXPECT_TRUE(heard);
  EXPECT_FALSE(Host::AudioLog::Matching("SoundGroups: Play 'Nalweh's Victory'").empty());
  EXPECT_TRUE(Host::MusicDucking::IsDucking());
  EXPECT_TRUE(controller->winScreenUIElement->gameObject()->activeSelf());
  Seconds(3);
  EXPECT_FALSE(Host::MusicDucking::IsDucking()) << "the music comes back once the victory sound is over";
}

TEST_F(WinScreenTest, CloseSlidesThePuppetsOutAndTellsTheFlow) {
  // The number is the dialogue slot: 0 puts Nalweh on the left and 3 puts Corlin on the right.
  // Demaro is not listed, so he stays hidden.
  puzzle.winScreenConfig.puppetconfigs = {{"Nalweh", 0}, {"Corlin", 3}};
  Build();
  Open();
  // The slide in must be over before the slots are compared with their resting x of 0.
  SecondsUntilClosable();
  auto* puppets = controller->puppetController.Get();
  EXPECT_FLOAT_EQ(puppets->leftSlot->transform().localPosition.x, 0);
  EXPECT_EQ(PuppetOf("Nalweh")->transform().parent(), &puppets->leftSlot->transform());
  EXPECT_EQ(PuppetOf("Corlin")->transform().parent(), &puppets->rightSlot->transform());
  EXPECT_FALSE(PuppetOf("Demaro")->gameObject()->activeSelf());
  controller->CloseWinScreen();
  // The broadcast goes out at once, before the puppets have left the view.
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(CanClose());
  // A long last frame (a third of a second, the longest step) still lands exactly outside the view.
  Seconds(0.3f);
  // The step overruns the end of the slide, so the position has to stop at cameraEdge + 5 and not
  // be carried beyond it.
  world->Step(0.34f);
  EXPECT_FLOAT_EQ(puppets->rightSlot->transform().localPosition.x, puppets->cameraEdge + 5);
  EXPECT_FLOAT_EQ(puppets->leftSlot->transform().localPosition.x, -(puppets->cameraEdge + 5));
}

TEST_F(WinScreenTest, WideScreenUsesDefaultPositionsAtFullSize) {
  puzzle.winScreenConfig.puppetconfigs = {{"Nalweh", 0}};
  Build();
  Open();
  EXPECT_FLOAT_EQ(controller->background->transform().localScale.x, 1);
  EXPECT_EQ(PuppetOf("Nalweh")->transform().localPosition, PuppetOf("Nalweh")->defaultPuppetPositions.at(0).position);
}

TEST_F(WinScreenOnFourByThree, DrawsAtEightyPercentWithTheFourByThreePositions) {
  puzzle.winScreenConfig.puppetconfigs = {{"Nalweh", 0}, {"Demaro", 4}};
  Build();
  Open();
  // Width and height shrink to 0.8 while depth stays at 1.
  const Host::Vector3 small(0.8f, 0.8f, 1);
  EXPECT_EQ(controller->background->transform().localScale, small);
  EXPECT_EQ(controller->puppetController->transform().localScale, small);
  EXPECT_EQ(PuppetOf("Nalweh")->transform().localPosition, PuppetOf("Nalweh")->fourByThreePuppetPositions.at(0).position);
  // Slot 4 in the configuration is RightSecondary, and the flag asks for the 4:3 list. The null
  // check comes first because a puppet may have no position for a slot.
  const auto* demaro = PuppetOf("Demaro")->PositionFor(Velmora::Dialogue::DialogueSlot::RightSecondary, true);
  ASSERT_NE(demaro, nullptr);
  EXPECT_EQ(PuppetOf("Demaro")->transform().localPosition, demaro->position);
}

TEST_F(WinScreenTest, UnknownPuppetIsReportedAndTheRestProceeds) {
  // The unknown name stands first, so Corlin appearing shows that the loop goes on after the
  // error.
  puzzle.winScreenConfig.puppetconfigs = {{"Nobody", 0}, {"Corlin", 5}};
  Build();
  Open();
  EXPECT_TRUE(Testing::LogMentions("No win screen puppet found for: Nobody"));
  EXPECT_TRUE(PuppetOf("Corlin")->gameObject()->activeSelf());
  EXPECT_GT(SecondsUntilClosable(), 0);
}

// The authored data of the shipped puzzles never does this; a mistake in new data must not break the screen.
TEST_F(WinScreenTest, ListsThatDoNotFitTheConfigurationAreSkippedWithAnError) {
  // Leaves marble 2 without an item, while Homes still has marble 0.
  config.gameFlowConfigs.awarenessItems.resize(2);  // three marbles, two items
  puzzle.winScreenConfig.tolvennFactsUnlocked = {"Tolvenn Homes", "Unknown Fact"};
  puzzle.winScreenConfig.puppetconfigs = {{"Nalweh", 0}};
  Build();
  // Has to come after Build, which creates the puppet, and before Open, which looks up its
  // position.
  PuppetOf("Nalweh")->defaultPuppetPositions.clear();
  Open();
  EXPECT_TRUE(Testing::LogMentions("Win screen marble 2 has no awareness item; it stays hidden."));
  EXPECT_TRUE(Testing::LogMentions("Win screen puppet Nalweh has no position for slot LeftPrimary"));
  // With no position to use, the puppet stays at its slot's origin.
  EXPECT_EQ(PuppetOf("Nalweh")->transform().localPosition, Host::Vector3(0, 0, 0));
  EXPECT_GT(SecondsUntilClosable(), 0);
  // Checked after the wait, when the reveals have run. The unknown fact has no marble, yet it
  // still enters the unlocked record and does not keep the button locked.
  EXPECT_TRUE(Testing::LogMentions("No win screen marble for awareness item: Unknown Fact"));
  EXPECT_EQ(Unlocked(), (std::vector<std::string>{"Tolvenn Homes", "Unknown Fact"}));
  EXPECT_TRUE(PictureShown(0));
  EXPECT_FALSE(PictureShown(2));
}

}  // namespace
