// Hint markers and the authored hint targets: clicks, icons, switching off, world points, kinds.
#include <gtest/gtest.h>

#include "effects/OverlayController.h"
#include "framework/InstancesTracker.h"
#include "hints/ColumnHintTarget.h"
#include "hints/CustomEnvironmentHintTarget.h"
#include "hints/EnvironmentHintIndicator.h"
#include "hints/GuardNumberHintTarget.h"
#include "hints/HintIndicator.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Puzzle::Hints;
using Host::Vector3;

// World points agree to well under a pixel.
constexpr float Tolerance = 1e-5f;

// Builds markers and targets from bare objects in a test world and checks them through their
// public calls. A marker takes a click from its button and hands itself to the owner's action; a
// target turns its iso position into a world point, which an environment marker passes to its
// overlay. The instance lists are reached through static calls and not through the world, so the
// tests create their own objects and compare whole lists.
class HintMarker : public Testing::WorldFixture {
 protected:
  template <class Marker = HintIndicator>
  Marker* MakeMarker(const std::string& name) {
    // Image and button are on the object before the marker component, so the marker can find them
    // however early it looks.
    Host::GameObject* object = world->CreateObject(name);
    object->AddComponent<Host::Image>();
    object->AddComponent<Host::UIButton>();
    auto* marker = object->AddComponent<Marker>();
    marker->unpurchasedIcon = "Interface/hintUnpurchased";
    marker->purchasedIcon = "Interface/hintPurchased";
    return marker;
  }
  template <class Target = CustomEnvironmentHintTarget>
  Target* MakeTarget(const std::string& name, Vector3 iso) {
    Host::GameObject* object = world->CreateObject(name);
    // The iso position is set before the target component is added, so the target never exists
    // without a place.
    object->AddComponent<Host::IsoTransform>()->SetPosition(iso);
    return object->AddComponent<Target>();
  }
  // Gives the sprite name without its folder: a marker whose purchasedIcon is
  // "Interface/hintPurchased" shows up here as "hintPurchased".
  static std::string Icon(HintIndicator* marker) { return marker->Button()->gameObject()->GetComponent<Host::Image>()->sprite; }
};

TEST_F(HintMarker, ButtonClickRunsTheOwnersActionWithTheMarkerAndNothingWithoutOne) {
  HintIndicator* marker = MakeMarker("Marker");
  // The result of Press says that the button took the click, not that an action ran: it is true
  // even before Initialize.
  EXPECT_TRUE(marker->Button()->Press());  // no action yet: nothing happens, nothing breaks
  std::vector<HintIndicator*> clicked;
  marker->Initialize([&](HintIndicator* m) { clicked.push_back(m); });
  marker->Button()->Press();
  marker->Clicked();
  // Two entries, one from the button press and one from the direct Clicked call, so both ways lead
  // to the same action.
  EXPECT_EQ(clicked, (std::vector<HintIndicator*>{marker, marker}));
}

TEST_F(HintMarker, IconsSwapEachTimeWithoutChangingWhetherTheMarkerIsEnabled) {
  HintIndicator* marker = MakeMarker("Marker");
  marker->Enable(false);
  // The third round goes back to the first icon, which a swap that works only once would fail.
  for (bool purchased : {true, false, true}) {
    marker->AllHintsPurchases(purchased);
    EXPECT_EQ(Icon(marker), purchased ? "hintPurchased" : "hintUnpurchased");
    EXPECT_FALSE(marker->Button()->interactable);
  }
}

TEST_F(HintMarker, DisabledMarkerStaysVisibleButTakesNoClick) {
  HintIndicator* marker = MakeMarker("Marker");
  int clicks = 0;
  marker->Initialize([&](HintIndicator*) { ++clicks; });
  marker->Enable(false);
  EXPECT_FALSE(marker->Button()->Press());
  EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
  marker->Enable(true);
  EXPECT_TRUE(marker->Button()->Press());
  EXPECT_EQ(clicks, 1);
}

// Both lists are kept by base type: the environment marker counts as a HintIndicator and the
// column as a CustomEnvironmentHintTarget. Instances come in the order they were made.
TEST_F(HintMarker, MarkersAndCustomTargetsAreTrackedFromWakeToDestruction) {
  HintIndicator* a = MakeMarker("A");
  auto* b = MakeMarker<EnvironmentHintIndicator>("B");
  CustomEnvironmentHintTarget* target = MakeTarget<ColumnHintTarget>("Column", {});
  EXPECT_EQ(Velmora::InstancesTracker<HintIndicator>::Instances(), (std::vector<HintIndicator*>{a, b}));
  EXPECT_EQ(Velmora::InstancesTracker<CustomEnvironmentHintTarget>::Instances(), (std::vector<CustomEnvironmentHintTarget*>{target}));
  world->Destroy(a->gameObject());
  world->Destroy(target->gameObject());
  // The lists are read after a frame, so the test does not demand that they shrink inside Destroy
  // itself.
  Frame();
  EXPECT_EQ(Velmora::InstancesTracker<HintIndicator>::Instances(), (std::vector<HintIndicator*>{b}));
  EXPECT_TRUE(Velmora::InstancesTracker<CustomEnvironmentHintTarget>::Instances().empty());
}

TEST_F(HintMarker, TargetsSitAtTheirIsoPositionTheGuardNumberAtItsCellCentre) {
  const Vector3 iso{3, 1, 2};
  CustomEnvironmentHintTarget* spot = MakeTarget("Grassland", iso);
  CustomEnvironmentHintTarget* column = MakeTarget<ColumnHintTarget>("Column 2", iso);
  CustomEnvironmentHintTarget* guard = MakeTarget<GuardNumberHintTarget>("Guard 4", iso);
  EXPECT_EQ(spot->Name(), "Grassland");
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld(iso), spot->CalculateWorldPos()), Tolerance);
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld(iso), column->CalculateWorldPos()), Tolerance);
  // The guard number lies 0.4 lower on the iso y axis than its transform: 1 - 0.4 = 0.6 here, and
  // 0 - 0.4 = -0.4 after the move below.
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld({3, 0.6f, 2}), guard->CalculateWorldPos()), Tolerance);
  // Computed on every call.
  guard->GetIsoTransform()->SetPosition({0, 0, 0});
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld({0, -0.4f, 0}), guard->CalculateWorldPos()), Tolerance);
}

// The two kinds share a base but neither is the other, so a failed As must give null and not a
// wrongly typed pointer.
TEST_F(HintMarker, AsGivesTheKindOnlyWhenTheTargetIsOne) {
  CustomEnvironmentHintTarget* guard = MakeTarget<GuardNumberHintTarget>("Guard", {});
  CustomEnvironmentHintTarget* column = MakeTarget<ColumnHintTarget>("Column", {});
  EXPECT_EQ(guard->As<ColumnHintTarget>(), nullptr);
  EXPECT_EQ(guard->As<GuardNumberHintTarget>(), guard);
  EXPECT_EQ(column->As<ColumnHintTarget>(), column);
}

TEST_F(HintMarker, EnvironmentMarkerIsPlacedOnceAtItsTargetAndForgetsATargetThatIsGone) {
  auto* marker = MakeMarker<EnvironmentHintIndicator>("Marker");
  auto* overlay = marker->gameObject()->AddComponent<Velmora::OverlayController>();
  // The overlay is handed over before Initialize, because the one placement checked below happens
  // in that call.
  marker->SetOverlayController(overlay);
  CustomEnvironmentHintTarget* target = MakeTarget("Spot", {4, 0, 1});
  int clicks = 0;
  marker->Initialize(target->AsTarget(), [&](HintIndicator*) { ++clicks; });
  EXPECT_EQ(marker->Target.Get(), target);
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld({4, 0, 1}), overlay->targetPos), Tolerance);
  // Not read again after Initialize.
  target->GetIsoTransform()->SetPosition({9, 0, 9});
  // The target now stands at {9, 0, 9}, yet the overlay keeps {4, 0, 1}. Code that moves a target
  // later cannot count on the marker following it.
  EXPECT_LT(Vector3::Distance(Host::IsoProjection::IsoToWorld({4, 0, 1}), overlay->targetPos), Tolerance);
  marker->Clicked();
  EXPECT_EQ(clicks, 1);
  world->Destroy(target->gameObject());
  Frame();
  // Target is a handle that reads as null once its object is destroyed, so the marker can outlive
  // its target without a dangling pointer.
  EXPECT_EQ(marker->Target.Get(), nullptr);
}

}  // namespace
