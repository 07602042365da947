// The ant mounds of the tutorial's second part and their callout.
#include <gtest/gtest.h>

#include "framework/GrandCentralDispatch.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "support/WorldFixture.h"
#include "tutorial/AntIconCalloutController.h"
#include "tutorial/TutorialAntIcon.h"
#include "ui/tutorial/TutorialKeys.h"

namespace {

using namespace Velmora::Tutorial;
using Velmora::AntIconFlag;
using Bus = Velmora::GrandCentralDispatch;

// Wakes a callout with its dock and three buttons, and makes mounds whose marks it edits. A test
// selects a mound with a bus command, then reads the callout back through Buttons, a three-letter
// picture of tasty, nasty and remove, or through the dock's colour. Selecting the mound that is
// already selected closes the callout, so repeated commands depend on what came before. Broadcast
// mark changes are counted in flagged.
class AntIcons : public Testing::WorldFixture {
 protected:
  AntIcons() {
    Bus::Init();
    Bus::RegisterBroadcastListener<IFlaggedAntIcon, TutorialAntIcon*>(Host::Delegate<void(TutorialAntIcon*)>([this](TutorialAntIcon*) { ++flagged; }));
    // Built dormant, so the callout wakes with its dock and buttons in place.
    auto* object = world->CreateDormant("Callout", nullptr);
    auto* dockObject = world->CreateDormant("Dock", &object->transform());
    dock = dockObject->AddComponent<Host::Image>();
    // The colour is in place before the callout wakes; the dock test expects exactly this one back
    // for a neutral mound.
    dock->color = Host::Color{0.2f, 0.3f, 0.4f, 1};
    callout = object->AddComponent<AntIconCalloutController>();
    callout->dock = Host::Handle<Host::Image>(dock);
    callout->tastyButton = Host::Handle<Host::AnimatedButton>(MakeButton("Tasty", dockObject));
    callout->nastyButton = Host::Handle<Host::AnimatedButton>(MakeButton("Nasty", dockObject));
    callout->removeButton = Host::Handle<Host::AnimatedButton>(MakeButton("Remove", dockObject));
    world->ActivateTree(*object);
  }
  // The listener registered above captures this fixture, while the bus is static and lives on, so
  // it is reset before the fixture goes.
  ~AntIcons() override { Bus::Init(); }

  // The button stays dormant until the whole callout tree is activated. It needs an Image of its
  // own, since Buttons reads the alpha from there.
  Host::AnimatedButton* MakeButton(const std::string& name, Host::GameObject* parent) {
    auto* object = world->CreateDormant(name, &parent->transform());
    object->AddComponent<Host::Image>();
    object->AddComponent<Host::UIButton>();
    return object->AddComponent<Host::AnimatedButton>();
  }
  TutorialAntIcon* MakeMound(Host::Vector3 iso, bool tasty) {
    auto* object = world->CreateObject("Mound");
    // Switched off before the components are added, so the mound wakes in SetActive(true) with its
    // position and truth already set.
    object->SetActiveFlag(false);
    object->AddComponent<Host::IsoTransform>()->SetPosition(iso);
    auto* icon = object->AddComponent<TutorialAntIcon>();
    icon->isTasty = tasty;
    object->SetActive(true);
    return icon;
  }
  // "T" shown, "-" hidden, "0" shown but invisible: tasty, nasty, remove.
  std::string Buttons() const {
    std::string s;
    for (Host::AnimatedButton* b : {callout->tastyButton.Get(), callout->nastyButton.Get(), callout->removeButton.Get()}) {
      const float alpha = b->gameObject()->GetComponent<Host::Image>()->color.a;
      // Visibility is asked first, so a hidden button is '-' whatever its alpha. A nasty button
      // that is visible with alpha 0, between a shown tasty and a hidden remove, gives "T0-".
      s += !b->IsVisible() ? '-' : alpha == 0 ? '0' : 'T';
    }
    return s;
  }

  AntIconCalloutController* callout = nullptr;
  Host::Image* dock = nullptr;
  int flagged = 0;
};

TEST_F(AntIcons, AMoundTakesItsCellFromItsIsoPosition) {
  TutorialAntIcon* icon = MakeMound({3.0f, 0, 5.0f}, false);
  // Cells count from 0 and iso positions from 1, so x 3 and z 5 become cell (2, 4).
  EXPECT_EQ(icon->GridCellPos(), (Host::Vector2Int{2, 4}));
  // The id holds x above the low 16 bits and y in them: 2 * 65536 + 4 = 131076.
  EXPECT_EQ(icon->CellPosAsId(), 131076);
}

TEST_F(AntIcons, OnlyTheRightMarkIsCorrectAndNeutralNever) {
  TutorialAntIcon* tasty = MakeMound({1, 0, 1}, true);
  TutorialAntIcon* nasty = MakeMound({2, 0, 1}, false);
  // A new mound is Neutral, which matches neither truth, so both start out wrong.
  EXPECT_FALSE(tasty->CorrectlyFlagged());
  EXPECT_FALSE(nasty->CorrectlyFlagged());
  tasty->SetFlagState(AntIconFlag::Tasty);
  // A wrong mark on purpose, set silently: it shows that correctness depends on the truth, and it
  // must not raise the count of one below.
  nasty->SetFlagStateWithoutBroadcast(AntIconFlag::Tasty);
  EXPECT_TRUE(tasty->CorrectlyFlagged());
  EXPECT_FALSE(nasty->CorrectlyFlagged());
  EXPECT_EQ(flagged, 1) << "only the broadcasting setter tells the tutorial";
}

TEST_F(AntIcons, TheCalloutOffersTheMarksTheMoundDoesNotHave) {
  TutorialAntIcon* icon = MakeMound({1, 0, 1}, true);
  Bus::Command<ISelectAntIcon, TutorialAntIcon*>(icon);
  EXPECT_TRUE(callout->IsCalloutShown());
  EXPECT_EQ(Buttons(), "TT-") << "Neutral: tasty and nasty, no remove";
  callout->OnButtonClicked(callout->tastyButton.Get());
  EXPECT_EQ(icon->FlagState(), AntIconFlag::Tasty);
  EXPECT_FALSE(callout->IsCalloutShown()) << "a mark closes the callout";
  Bus::Command<ISelectAntIcon, TutorialAntIcon*>(icon);
  EXPECT_EQ(Buttons(), "-TT") << "Tasty: nasty and remove";
  Bus::Command<ISelectAntIcon, TutorialAntIcon*>(icon);
  EXPECT_FALSE(callout->IsCalloutShown()) << "a second tap on the selected mound closes it";
  EXPECT_EQ(callout->SelectedIcon(), nullptr);
}

TEST_F(AntIcons, ADisabledMarkKeepsItsPlaceOnlyWhenAskedTo) {
  TutorialAntIcon* icon = MakeMound({1, 0, 1}, true);
  // With true the disabled button stays visible at alpha 0 and so keeps its place; with false,
  // further down, it is hidden.
  callout->DisableFlagState(AntIconFlag::Nasty, true);
  Bus::Command<ISelectAntIcon, TutorialAntIcon*>(icon);
  EXPECT_EQ(Buttons(), "T0-");
  callout->DisableFlagState(AntIconFlag::Nasty, false);
  // The callout is still open on the same mound. Reselect refreshes its buttons, where another
  // select command would close it.
  callout->Reselect();
  EXPECT_EQ(Buttons(), "T--");
  callout->EnableFlagState(AntIconFlag::Nasty);
  callout->Reselect();
  EXPECT_EQ(Buttons(), "TT-");
}

TEST_F(AntIcons, AMoundShowingItsCorrectnessColoursTheDock) {
  TutorialAntIcon* icon = MakeMound({1, 0, 1}, true);
  icon->SetDisplayCorrectness(true);
  const Host::Color orange{1, 0.5f, 0, 1}, blue{0, 0, 1, 1}, start{0.2f, 0.3f, 0.4f, 1};
  struct Case {
    AntIconFlag flag;
    Host::Color dock;
  };
  // The mound is tasty, so Nasty is the wrong mark (orange) and Tasty the right one (blue).
  // Neutral comes last, so the dock has to return from blue to its first colour.
  for (const Case& c : {Case{AntIconFlag::Nasty, orange}, Case{AntIconFlag::Tasty, blue}, Case{AntIconFlag::Neutral, start}}) {
    icon->SetFlagStateWithoutBroadcast(c.flag);
    Bus::Command<ISelectAntIcon, TutorialAntIcon*>(icon);
    EXPECT_EQ(dock->color, c.dock) << Velmora::ToText(c.flag);
    // Without this the next pass would select the mound already selected, which closes the callout
    // instead of colouring the dock again.
    Bus::Command<IDeselectAntIcon>();
  }
}

}  // namespace
