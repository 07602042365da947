// Iso projection, iso box ray casts and the depth-sort pass.
#include <gtest/gtest.h>

#include "host/camera/Camera.h"
#include "host/iso/IsoBoxCollider.h"
#include "host/iso/IsoPhysics.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoSorting.h"
#include "host/iso/IsoTransform.h"
#include "support/WorldFixture.h"

namespace Host {
namespace {

TEST(IsoProjection, RoundTripsAndMatchesTheFaceOutlines) {
  for (Vector3 iso : {Vector3{0, 0, 0}, Vector3{3, 0, 2}, Vector3{-1.5f, 2, 4}, Vector3{7, -1, 0.25f}}) {
    // The inverse is compared with a tolerance because the float products round; negative and
    // fractional coordinates are included on purpose.
    const Vector3 back = IsoProjection::WorldToIso(IsoProjection::IsoToWorld(iso));
    EXPECT_LT((back - iso).magnitude(), 1e-4f) << iso.ToString() << " came back as " << back.ToString();
  }
  // One step in iso x: 0.7 right, 0.345 up; one step down in iso z from there: the east face's slant.
  EXPECT_EQ(IsoProjection::IsoToScreenPlane({1, 0, 0}), (Vector2{0.7f, 0.345f}));
  EXPECT_EQ(IsoProjection::IsoToScreenPlane({0, 0, -1}), (Vector2{0.7f, -0.345f}));
  // Height moves a point straight up the screen, with no sideways part.
  EXPECT_EQ(IsoProjection::IsoToScreenPlane({0, 1, 0}), (Vector2{0, 0.7f}));
}

class IsoWorldTest : public Testing::WorldFixture {
 protected:
  IsoBoxCollider* Box(const char* name, Vector3 iso, int layer = 0) {
    auto* o = world->CreateObject(name);
    o->layer = layer;
    o->AddComponent<IsoTransform>()->SetPosition(iso);
    return o->AddComponent<IsoBoxCollider>();
  }
  // A camera ray through the screen point of an iso point, starting well in front of the board.
  static Ray RayAt(Vector3 iso) {
    // World x and y carry the screen position, so replacing only z moves the start along the view
    // line and keeps the ray over the same point.
    Vector3 w = IsoProjection::IsoToWorld(iso);
    w.z = -100;
    return Ray(w, {0, 0, 1});
  }
};

TEST_F(IsoWorldTest, RayCastHitsTheNearestBoxInTheMask) {
  Box("floor", {4, 0, 4});  // behind the top box along the view line
  // Both boxes cover the screen point cast at: iso (2.5, 2, 2.5) projects to height 5 * 0.345 + 2
  // * 0.7 = 3.125, above the floor box's near corner at 8 * 0.345 = 2.76.
  auto* top = Box("top", {2, 1, 2}, 3);
  const auto hit = IsoPhysics::Raycast(RayAt({2.5f, 2, 2.5f}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, top->gameObject());
  // Only layer 0 is in this mask, so the top box in layer 3 no longer blocks the ray.
  const auto masked = IsoPhysics::Raycast(RayAt({2.5f, 2, 2.5f}), 1 << 0);
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->gameObject->name, "floor");
  EXPECT_GT(masked->distance, hit->distance);
  EXPECT_FALSE(IsoPhysics::Raycast(RayAt({9.5f, 0, 9.5f})));
}

TEST_F(IsoWorldTest, ScreenPointsCastThroughTheCamera) {
  Box("floor", {0, 0, 0});
  auto* camera = world->CreateObject("camera")->AddComponent<Camera>();
  camera->transform().SetPosition({0, 0.345f, -50});
  // The point goes from world to screen here and back to a ray in Raycast, so the hit needs both
  // camera conversions to agree.
  const Vector3 screen = camera->WorldToScreenPoint(IsoProjection::IsoToWorld({0.5f, 1, 0.5f}));
  const auto hit = IsoPhysics::Raycast(*camera, Vector2{screen.x, screen.y});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name, "floor");
  // The same point just hit the floor, so a miss now can come only from the empty mask.
  EXPECT_FALSE(IsoPhysics::Raycast(*camera, Vector2{screen.x, screen.y}, LayerMask::Nothing()));
}

TEST_F(IsoWorldTest, DepthSortOrdersBackToFrontAndCallsTheHook) {
  // Created front first, so creation order cannot pass for the sorted one. Larger x and z lie
  // farther back and sort first; at equal x and z the higher object comes later.
  auto* front = Box("front", {0, 0, 0})->GetComponent<IsoTransform>();
  auto* back = Box("back", {3, 0, 3})->GetComponent<IsoTransform>();
  auto* raised = Box("raised", {3, 1, 3})->GetComponent<IsoTransform>();
  std::vector<std::string> seen;
  IsoSorting::Hook hook([&](IsoTransform& t) { seen.push_back(t.gameObject()->name); });
  IsoSorting::AddHook(hook);
  IsoSorting::Sort(*world);
  EXPECT_EQ(back->depthOrder, 0);
  EXPECT_EQ(raised->depthOrder, 1);
  EXPECT_EQ(front->depthOrder, 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"back", "raised", "front"}));
  // The hook captures a local list by reference and must be gone before the test returns.
  // Installing the sort afterwards and running a frame shows that the removed hook stays silent.
  IsoSorting::RemoveHook(hook);
  seen.clear();
  IsoSorting::Install(*world);
  Frame();
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace Host
