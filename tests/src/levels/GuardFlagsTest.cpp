// Puzzle 5-2's board pieces: guard flags and numbers, the flag callout and the number labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/SceneLoader.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "hud/GuardNumberCanvas.h"
#include "puzzle/levels/GuardFlag.h"
#include "puzzle/levels/GuardFlagCalloutController.h"
#include "puzzle/levels/GuardFlagKeys.h"
#include "puzzle/levels/GuardFlagSet.h"
#include "puzzle/levels/GuardNumber.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Puzzle;
using Bus = Velmora::GrandCentralDispatch;
using Velmora::GuardFlagState;
using Velmora::UI::Puzzle::GuardNumberCanvas;

// Exercises the guard puzzle's board pieces and the two pieces of interface that serve them. Flags
// and numbers are built straight into the world and take their cell from their iso position; a
// flag's mark then drives its sprite, its correctness and a broadcast on the bus. The callout and
// the label canvas come from templates: the callout reads a flag when shown and writes the pressed
// mark back, while the canvas gives a label to each number that is set. The derived fixtures reuse
// the helpers for making flags and numbers, which give a piece its position before it wakes.
class GuardFlagsTest : public Testing::WorldFixture {
 protected:
  // A flag on board cell (x, y) of a board whose cell (0, 0) stands at iso (2, 0, 1).
  GuardFlag* MakeFlag(int x, int y, bool hasGuard, Host::Transform* parent = nullptr) {
    Host::GameObject* object = world->CreateObject("Flag", parent);
    object->SetActive(false);  // wakes once its fields are set, as from scene data
    object->AddComponent<Host::IsoTransform>()->SetPosition({x + 2.0f, 0, y + 1.0f});
    object->AddComponent<Host::Sprite>()->collectionName = "GuardMarks";
    auto* flag = object->AddComponent<GuardFlag>();
    flag->gridRootX = 2;
    flag->gridRootY = 1;
    flag->hasGuard = hasGuard;
    object->SetActive(true);
    return flag;
  }
  GuardNumber* MakeNumber(float isoX, float isoZ, Host::Transform* parent = nullptr) {
    Host::GameObject* object = world->CreateObject("Number", parent);
    // The position has to be set before the number is added, since the number fixes its cell as it
    // wakes. Its coordinates are used without a root offset.
    object->AddComponent<Host::IsoTransform>()->SetPosition({isoX, 0, isoZ});
    return object->AddComponent<GuardNumber>();
  }
};

TEST_F(GuardFlagsTest, CellIsRoundedIsoMinusRootAndPacksXOverY) {
  GuardFlag* flag = MakeFlag(3, 5, false);
  EXPECT_EQ(flag->GridCellPos(), Host::GridPoint2(3, 5));
  // The id holds x in the high bits and y in the low sixteen: 3 * 65536 + 5 = 196613. The flag
  // stands at iso (5, 0, 6), and taking off the root (2, 1) gives the cell (3, 5).
  EXPECT_EQ(flag->CellPosAsId(), 196613);
  GuardNumber* number = MakeNumber(2.6f, 3.4f);
  // Each axis goes to the nearest whole cell, so 2.6 rises to 3 and 3.4 falls to 3.
  EXPECT_EQ(number->GridCellPos(), Host::GridPoint2(3, 3));
  number->transform().SetPosition({40, 40, 0});
  EXPECT_EQ(number->GridCellPos(), Host::GridPoint2(3, 3)) << "the cell is fixed at wake";
}

TEST_F(GuardFlagsTest, MarksShowTheirSpriteAndAreRightOnlyAgainstTheTruth) {
  GuardFlag* guarded = MakeFlag(0, 0, true);
  GuardFlag* empty = MakeFlag(1, 0, false);
  auto* sprite = guarded->GetComponent<Host::Sprite>();
  EXPECT_FALSE(sprite->enabled()) << "a new flag shows nothing";
  EXPECT_FALSE(guarded->CorrectlyFlagged());
  EXPECT_FALSE(empty->CorrectlyFlagged()) << "Neutral is never right, guard or not";
  struct Case {
    GuardFlagState mark;
    bool shown;
    bool rightOnGuard, rightOnEmpty;
  };
  // The same mark goes on a guarded and an empty cell, so the two correctness columns are opposite
  // for Guard and Clear. Neutral is wrong on both and hides the sprite.
  for (const Case c : {Case{GuardFlagState::Guard, true, true, false}, Case{GuardFlagState::Clear, true, false, true},
                       Case{GuardFlagState::Neutral, false, false, false}}) {
    guarded->SetFlagStateWithoutBroadcast(c.mark);
    empty->SetFlagStateWithoutBroadcast(c.mark);
    EXPECT_EQ(sprite->enabled(), c.shown) << ToText(c.mark);
    // A hidden sprite's name carries no meaning, so it is compared only when the mark is shown.
    if (c.shown) {
      EXPECT_EQ(sprite->CurrentSpriteName(), ToText(c.mark));
    }
    EXPECT_EQ(guarded->CorrectlyFlagged(), c.rightOnGuard) << ToText(c.mark);
    EXPECT_EQ(empty->CorrectlyFlagged(), c.rightOnEmpty) << ToText(c.mark);
  }
}

TEST_F(GuardFlagsTest, EveryWriteBroadcastsButARestoreDoesNot) {
  GuardFlag* flag = MakeFlag(0, 0, true);
  int heard = 0;
  Bus::RegisterBroadcastListener<IGuardFlagSet, GuardFlag*>(Host::Delegate<void(GuardFlag*)>([&](GuardFlag* f) {
    EXPECT_EQ(f, flag);
    ++heard;
  }));
  flag->SetFlagState(GuardFlagState::Guard);
  // Writing the mark it already has still broadcasts, so listeners must cope with hearing about an
  // unchanged flag.
  flag->SetFlagState(GuardFlagState::Guard);
  EXPECT_EQ(heard, 2);
  // The silent write skips the broadcast but still updates the sprite, as the name check below
  // shows.
  flag->SetFlagStateWithoutBroadcast(GuardFlagState::Clear);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(flag->GetComponent<Host::Sprite>()->CurrentSpriteName(), "Clear");
}

TEST_F(GuardFlagsTest, AMarkOutsideTheEnumShowsNothingWithAnError) {
  GuardFlag* flag = MakeFlag(0, 0, true);
  // Starting from a shown and correct mark makes the later checks count: the unknown value has to
  // switch the sprite off and drop the correctness, not merely leave a fresh flag as it was.
  flag->SetFlagStateWithoutBroadcast(GuardFlagState::Guard);
  flag->SetFlagStateWithoutBroadcast(static_cast<GuardFlagState>(7));
  EXPECT_TRUE(Host::Log::Contains("Unknown guard flag state: 7"));
  EXPECT_FALSE(flag->GetComponent<Host::Sprite>()->enabled());
  EXPECT_FALSE(flag->CorrectlyFlagged());
}

TEST_F(GuardFlagsTest, SetCollectsItsFlagsAndNumbersInHierarchyOrderAndHidesThem) {
  Host::GameObject* root = world->CreateObject("Set");
  // The number is placed between the two flags so that each list must pick out its own type and
  // still keep hierarchy order. The set is added last, when its children already exist.
  GuardFlag* a = MakeFlag(0, 0, true, &root->transform());
  GuardNumber* n = MakeNumber(3, 1, &root->transform());
  GuardFlag* b = MakeFlag(1, 0, false, &root->transform());
  auto* set = root->AddComponent<GuardFlagSet>();
  EXPECT_EQ(set->GuardFlags(), (std::vector<GuardFlag*>{a, b}));
  EXPECT_EQ(set->GuardNumbers(), (std::vector<GuardNumber*>{n}));
  ASSERT_EQ(set->Flags().size(), 2u);
  EXPECT_EQ(set->Flags()[1], static_cast<IFlag*>(b));
  set->SetActive(false);
  EXPECT_FALSE(a->gameObject()->activeInHierarchy());
  world->Destroy(b->gameObject());
  // A frame is run so that the destruction has taken effect before the list is read again.
  Frame();
  EXPECT_EQ(set->GuardFlags(), (std::vector<GuardFlag*>{a})) << "a destroyed flag leaves the set";
}

class GuardFlagCalloutTest : public GuardFlagsTest {
 protected:
  GuardFlagCalloutTest() {
    Host::InstantiateTemplate("Templates/Levels/Guard Callout");
    // The instance tracker supplies the callout, so the template must have registered one by the
    // time it is instantiated; at(0) raises an exception if the list is empty.
    callout = Velmora::InstancesTracker<GuardFlagCalloutController>::Instances().at(0);
  }
  // Reads the button's own active switch, which tells whether it is offered regardless of whether
  // its parents are visible.
  bool Shown(GuardFlagState s) { return callout->GetButtonForFlag(s)->gameObject()->activeSelf(); }
  float Alpha(GuardFlagState s) { return callout->GetButtonForFlag(s)->GetComponent<Host::Image>()->color.a; }
  Host::Color Dock() { return callout->dock->color; }

  GuardFlagCalloutController* callout = nullptr;
};

TEST_F(GuardFlagCalloutTest, DockShowsCorrectnessOnlyForAMarkWhoseCorrectnessMayBeShown) {
  GuardFlag* flag = MakeFlag(0, 0, false);
  const Host::Color standard = callout->DefaultColor();
  struct Case {
    GuardFlagState mark;
    bool display;
    Host::Color dock;
  };
  // The cell has no guard, so Clear is right and turns the dock blue, and Guard is wrong and turns
  // it orange. Neutral keeps the default colour, as does a mark whose correctness may not be
  // displayed, even a right one.
  for (const Case c : {Case{GuardFlagState::Clear, true, {0, 0, 1, 1}}, Case{GuardFlagState::Guard, true, {1, 0.5f, 0, 1}},
                       Case{GuardFlagState::Neutral, true, standard}, Case{GuardFlagState::Clear, false, standard}}) {
    flag->SetFlagStateWithoutBroadcast(c.mark);
    flag->SetDisplayCorrectness(c.display);
    // The callout has to be shown again after each change, because the mark was written without a
    // broadcast.
    callout->Show(flag);
    EXPECT_EQ(Dock(), c.dock) << ToText(c.mark) << " shown " << c.display;
  }
  // The pointer aims 0.6 units above the flag in world space.
  EXPECT_EQ(callout->PointerTarget(), flag->transform().position() + Host::Vector3(0, 0.6f, 0));
}

TEST_F(GuardFlagCalloutTest, ButtonsOfferTheOtherMarksAndDisabledOnesHideOrHoldTheirSpace) {
  GuardFlag* flag = MakeFlag(0, 0, true);
  // The button for the mark a flag already has is left out, so a neutral flag offers Guard and
  // Clear, and one marked Guard offers Clear and Neutral.
  callout->Show(flag);
  EXPECT_TRUE(Shown(GuardFlagState::Guard));
  EXPECT_TRUE(Shown(GuardFlagState::Clear));
  EXPECT_FALSE(Shown(GuardFlagState::Neutral)) << "a neutral flag has nothing to remove";
  flag->SetFlagStateWithoutBroadcast(GuardFlagState::Guard);
  callout->Show(flag);
  EXPECT_FALSE(Shown(GuardFlagState::Guard));
  EXPECT_TRUE(Shown(GuardFlagState::Clear));
  EXPECT_TRUE(Shown(GuardFlagState::Neutral));

  flag->SetFlagStateWithoutBroadcast(GuardFlagState::Neutral);
  // With true the disabled button stays active at alpha 0 and so keeps its place in the row; with
  // false it is deactivated. Enabling it must restore both the active state and full alpha.
  callout->DisableFlagState(GuardFlagState::Clear, true);
  callout->Show(flag);
  EXPECT_TRUE(Shown(GuardFlagState::Clear));
  EXPECT_EQ(Alpha(GuardFlagState::Clear), 0) << "an invisible placeholder";
  callout->DisableFlagState(GuardFlagState::Clear, false);
  callout->Show(flag);
  EXPECT_FALSE(Shown(GuardFlagState::Clear));
  callout->EnableFlagState(GuardFlagState::Clear);
  callout->Show(flag);
  EXPECT_TRUE(Shown(GuardFlagState::Clear));
  EXPECT_EQ(Alpha(GuardFlagState::Clear), 1);
}

TEST_F(GuardFlagCalloutTest, APressWritesTheMarkBeforeItsSoundAndClosesTheCallout) {
  GuardFlag* flag = MakeFlag(0, 0, true);
  std::vector<std::string> order;
  Bus::RegisterBroadcastListener<IGuardFlagSet, GuardFlag*>(Host::Delegate<void(GuardFlag*)>([&](GuardFlag* f) {
    // Notes how many sounds had been logged when the mark was broadcast. A count of 0 proves that
    // listeners see the new mark before the press is heard.
    order.push_back(std::string("mark ") + ToText(f->FlagState()) + " sounds " +
                    std::to_string(Host::AudioLog::Matching("SoundGroups: Play").size()));
  }));
  struct Case {
    GuardFlagState pressed;
    const char* group;
    const char* volume;
  };
  // The order of the rows matters: one flag goes from Neutral to Guard, Clear and back to Neutral,
  // so the button pressed next is always one that the current mark offers.
  for (const Case c : {Case{GuardFlagState::Guard, "Bad Anthill", "1"}, Case{GuardFlagState::Clear, "chime_bell_positive_ring", "0.4"},
                       Case{GuardFlagState::Neutral, "Remove Suction Cup", "0.75"}}) {
    // Both records start empty for each row; otherwise sounds from the row before would spoil the
    // count of 0 and the check for exactly one sound.
    Host::AudioLog::Clear();
    order.clear();
    callout->Show(flag);
    ASSERT_TRUE(callout->GetButtonForFlag(c.pressed)->Press());
    EXPECT_EQ(order, std::vector<std::string>{std::string("mark ") + ToText(c.pressed) + " sounds 0"});
    const auto played = Host::AudioLog::Matching("SoundGroups: Play '");
    ASSERT_EQ(played.size(), 1u) << c.group;
    EXPECT_NE(played[0].find(c.group), std::string::npos) << played[0];
    EXPECT_FALSE(callout->IsCalloutShown());
    EXPECT_EQ(callout->Target(), nullptr);
  }
}

TEST_F(GuardFlagCalloutTest, CommandsSwitchInteractionAndPulseAButton) {
  GuardFlag* flag = MakeFlag(0, 0, true);
  callout->Show(flag);
  Bus::Command<IEnableGuardFlagCalloutInteraction, bool>(false);
  // A refused press returns false and leaves the flag's mark alone, while the buttons stay in
  // view.
  EXPECT_FALSE(callout->GetButtonForFlag(GuardFlagState::Guard)->Press());
  EXPECT_EQ(flag->FlagState(), GuardFlagState::Neutral);
  EXPECT_TRUE(Shown(GuardFlagState::Guard)) << "shown, but not pressable";
  Bus::Command<IEnableGuardFlagCalloutInteraction, bool>(true);
  // The pulse scales the icon, the button's first child, so the test watches that transform and
  // not the button's.
  Host::Image* icon = callout->GetButtonForFlag(GuardFlagState::Clear)->gameObject()->transform().children().at(0)->gameObject()->GetComponent<Host::Image>();
  Bus::Command<IHighlightGuardFlagAction, GuardFlagState>(GuardFlagState::Clear);
  // Fifteen frames let the pulse grow the icon visibly. Ending the highlight puts the scale back
  // to exactly 1 at once, with no frame run in between.
  Frames(15);
  EXPECT_GT(icon->transform().localScale.x, 1.0f);
  Bus::Command<IUnhighlightGuardFlagAction, GuardFlagState>(GuardFlagState::Clear);
  EXPECT_EQ(icon->transform().localScale.x, 1.0f);
}

class GuardNumberCanvasTest : public GuardFlagsTest {
 protected:
  GuardNumberCanvasTest() {
    Host::GameObject* object = Host::InstantiateTemplate("Templates/Levels/Guard Labels");
    canvas = object->GetComponent<GuardNumberCanvas>();
  }
  GuardNumberCanvas* canvas = nullptr;
};

TEST_F(GuardNumberCanvasTest, ANumberGetsANamedLabelOverItsCellAndKeepsIt) {
  GuardNumber* number = MakeNumber(3, 4);
  // Setting a count is what assigns a label; a number that was never set has none, and asking for
  // it does not create one.
  number->SetNumGuardsNearby(2);
  Host::Text* label = canvas->GetLabel(number);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->gameObject()->name, "(3, 4) GN");
  EXPECT_EQ(label->text, "2");
  // The label stands at the number's cell with iso y lowered to -0.37, projected to world space.
  const Host::Vector3 expected = Host::IsoProjection::IsoToWorld(Host::Vector3(3, -0.37f, 4));
  EXPECT_NEAR(label->transform().position().x, expected.x, 1e-4);
  EXPECT_NEAR(label->transform().position().y, expected.y, 1e-4);
  EXPECT_EQ(label->transform().position().z, 0) << "a canvas at the origin: the number's world point, z 0";
  number->SetNumGuardsNearby(2);
  number->SetNumGuardsNearby(3);
  // Later writes, equal or changed, must reuse the same label and only replace its text.
  EXPECT_EQ(canvas->GetLabel(number), label);
  EXPECT_EQ(label->text, "3");
  EXPECT_EQ(canvas->GetLabel(MakeNumber(0, 0)), nullptr) << "never shown";
}

TEST_F(GuardNumberCanvasTest, label_sits_beside_its_number_when_the_canvas_is_not_at_the_origin) {
  // With the canvas moved off the origin, the label must still match the number's world x and y,
  // not be shifted by the canvas's 5 and 2; only its z of 3 comes from the canvas.
  canvas->transform().SetPosition({5, 2, 3});
  GuardNumber* number = MakeNumber(1, 1);
  number->SetNumGuardsNearby(1);
  const Host::Vector3 expected = Host::IsoProjection::IsoToWorld(Host::Vector3(1, -0.37f, 1));
  const Host::Vector3 at = canvas->GetLabel(number)->transform().position();
  EXPECT_NEAR(at.x, expected.x, 1e-4);
  EXPECT_NEAR(at.y, expected.y, 1e-4);
  EXPECT_NEAR(at.z, 3, 1e-4) << "on the canvas's plane";
}

TEST_F(GuardNumberCanvasTest, AThirdNumberClonesTheFirstLabelWithOneWarning) {
  // The template's two labels serve the first two numbers, so only the third needs a clone and
  // triggers the warning. A count of 0 takes up a label like any other.
  for (int i = 0; i < 3; ++i) MakeNumber(static_cast<float>(i), 0)->SetNumGuardsNearby(i);
  const std::string warning = "Allocating new guard number label. Consider increasing number of pre-allocated labels.";
  int warnings = 0;
  for (const auto& line : Host::Log::Captured()) warnings += line.text == warning;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(canvas->_labels.size(), 3u);
  EXPECT_EQ(canvas->_labels[2]->gameObject()->name, "(2, 0) GN");
  EXPECT_EQ(canvas->_labels[2]->gameObject()->transform().parent(), &canvas->transform());
}

TEST_F(GuardNumberCanvasTest, SetAlphaAllStopsARunningFade) {
  GuardNumber* number = MakeNumber(1, 1);
  number->SetNumGuardsNearby(1);
  Host::Text* label = canvas->GetLabel(number);
  // Starting from alpha 0 means that any value above 0 after twenty frames comes from the fade.
  canvas->SetAlphaAll(0);
  canvas->FadeInAll(1, 1);
  Frames(20);
  EXPECT_GT(label->color.a, 0);
  canvas->SetAlphaAll(0.25f);
  // A fade still running would move the alpha in these frames, so the exact 0.25 shows that
  // setting it cancelled the fade.
  Frames(20);
  EXPECT_EQ(label->color.a, 0.25f);
}

}  // namespace
