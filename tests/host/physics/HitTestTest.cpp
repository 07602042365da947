// 2D point tests, 3D ray tests, inactive objects and layer masks.
#include <gtest/gtest.h>

#include "host/physics/BoxCollider.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/Physics2D.h"
#include "host/physics/PolygonCollider2D.h"
#include "support/WorldFixture.h"

namespace {

using Host::Vector2;
using Host::Vector3;

// Checks hit tests at two levels: a collider asked directly, and the Physics and Physics2D queries
// that search the whole world. Make places one collider per object in the fixture's world, and the
// tests then compare points or rays with geometry worked out by hand. The later tests change
// enabled state, active state or layer while the geometry stays put, so a changed answer can come
// from nothing else.
class HitTestTest : public Testing::WorldFixture {
 protected:

  // T is named by the caller, since it appears only in the return type. The objects get no parent,
  // so the local scale is also the world scale. zTurn is in degrees.
  template <class T>
  T* Make(const char* name, Vector3 position, Vector3 scale = Vector3::one(), float zTurn = 0) {
    auto* object = world->CreateObject(name);
    object->transform().SetPosition(position);
    object->transform().localScale = scale;
    object->transform().SetEulerAngles({0, 0, zTurn});
    return object->AddComponent<T>();
  }
};

TEST_F(HitTestTest, TwoDimensionalShapesContainWorldPoints) {
  // Half extents after the turn are 0.5 in x and 1 in y. Without the turn (10, 0.9) would be
  // outside and (10.6, 0) inside, so these two points prove that rotation counts. The z of 5 has
  // no effect on a 2D point test.
  auto* box = Make<Host::BoxCollider2D>("Box", {10, 0, 5}, {2, 1, 1}, 90);  // 2 x 1 turned: 1 wide, 2 tall
  auto* circle = Make<Host::CircleCollider2D>("Circle", {0, 10, 0}, {1, 3, 1});  // radius 0.5 grows to 1.5
  // The centre moves to (1, 10) and the larger scale axis sets the radius, so the top lies at y
  // 11.5, between the tested 11.4 and 11.6.
  circle->offset = {1, 0};
  auto* polygon = Make<Host::PolygonCollider2D>("Polygon", {0, 0, 0});
  polygon->SetPath(0, {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
  // The second path lies inside the first and cuts it out: (1.5, 0) is between the hole's edge at
  // 1 and the outer edge at 2, while (0, 0) falls in the hole. (2, 0) is on the outer edge and
  // counts as inside.
  polygon->SetPath(1, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});  // a hole
  struct Case {
    Host::Collider2D* collider;
    Vector2 point;
    bool inside;
  };
  const std::vector<Case> cases = {
      {box, {10, 0.9f}, true},    {box, {10.6f, 0}, false}, {box, {10.5f, 1}, true},  // edges count
      {circle, {1, 11.4f}, true}, {circle, {1, 11.6f}, false}, {circle, {0, 10}, true},
      {polygon, {1.5f, 0}, true}, {polygon, {0, 0}, false},   {polygon, {2.5f, 0}, false},
      {polygon, {2, 0}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.collider->OverlapPoint(c.point), c.inside)
        << c.collider->gameObject()->name << " at " << c.point.ToString();
}

TEST_F(HitTestTest, PolygonPathsCanBeReplacedAtRunTime) {
  auto* polygon = Make<Host::PolygonCollider2D>("Polygon", {0, 0, 0});
  EXPECT_FALSE(polygon->OverlapPoint({0, 0})) << "an empty polygon is never hit";
  polygon->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
  EXPECT_TRUE(polygon->OverlapPoint({0, 0}));
  // Setting path 0 replaces the triangle from SetPoints instead of adding to it, so the origin is
  // no longer covered. The new triangle holds points with y up to x and x up to 6, such as (5.9,
  // 5.5).
  polygon->SetPath(0, {{5, 5}, {6, 5}, {6, 6}});
  EXPECT_FALSE(polygon->OverlapPoint({0, 0}));
  EXPECT_TRUE(polygon->OverlapPoint({5.9f, 5.5f}));
  polygon->SetPathCount(0);
  EXPECT_EQ(polygon->pathCount(), 0);
  // An index past the last path gives an empty path, not an error.
  EXPECT_TRUE(polygon->GetPath(3).empty());
  EXPECT_FALSE(polygon->OverlapPoint({5.9f, 5.5f}));
}

TEST_F(HitTestTest, BoxRayHitsWithinItsLengthOnly) {
  auto* box = Make<Host::BoxCollider>("Box", {0, 0, 10}, {2, 2, 2});
  const Host::Ray ray({0, 0, 0}, {0, 0, 1});
  struct Case {
    float length;
    bool hit;
  };
  // The near face is at z 10 - 1 = 9, so a length of 8.9 stops just short and 9.1 just reaches it.
  // The longest ray must still report 9, the distance to the face and not the ray's length.
  for (const Case c : std::vector<Case>{{8.9f, false}, {9.1f, true}, {1000, true}}) {
    Host::RaycastHit hit;
    EXPECT_EQ(box->Raycast(ray, hit, c.length), c.hit) << "length " << c.length;
    if (c.hit) {
      EXPECT_NEAR(hit.distance, 9.0f, 1e-4f) << "the box is 2 wide (scaled), so it starts at z 9";
      EXPECT_EQ(hit.collider.Get(), box);
    }
  }
  Host::RaycastHit hit;
  // The scaled box reaches x 1, and this ray runs parallel to z at x 2.5.
  EXPECT_FALSE(box->Raycast(Host::Ray({2.5f, 0, 0}, {0, 0, 1}), hit, 100)) << "passes beside the box";
}

TEST_F(HitTestTest, InactiveOrDisabledCollidersAreNeverHit) {
  auto* box2d = Make<Host::BoxCollider2D>("Box2D", {0, 0, 0});
  auto* box3d = Make<Host::BoxCollider>("Box3D", {0, 0, 5});
  const Host::Ray ray({0, 0, 0}, {0, 0, 1});
  Host::RaycastHit hit;
  // The two ways to switch a collider off are split between the two shapes: the component is
  // disabled for 2D, the whole object is deactivated for 3D.
  box2d->SetEnabled(false);
  box3d->gameObject()->SetActive(false);
  EXPECT_FALSE(box2d->OverlapPoint({0, 0}));
  EXPECT_FALSE(box3d->Raycast(ray, hit, 100));
  EXPECT_EQ(Host::Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_FALSE(Host::Physics::Raycast(ray, hit, 100));
  // Hits after switching back on show that the misses above came from the state and not from a
  // badly placed shape.
  box2d->SetEnabled(true);
  box3d->gameObject()->SetActive(true);
  EXPECT_TRUE(box2d->OverlapPoint({0, 0}));
  EXPECT_TRUE(box3d->Raycast(ray, hit, 100));
}

TEST_F(HitTestTest, LayerMasksPickByTheObjectsLayer) {
  auto* onBoard = Make<Host::BoxCollider2D>("OnBoard", {0, 0, 0});
  onBoard->gameObject()->layer = Host::LayerMask::NameToLayer("Ignore Raycast");
  auto* onUi = Make<Host::BoxCollider2D>("OnUI", {0, 0, 0});
  onUi->gameObject()->layer = Host::LayerMask::NameToLayer("UI");
  auto* near = Make<Host::BoxCollider>("Near", {0, 0, 5});
  near->gameObject()->layer = Host::LayerMask::NameToLayer("UI");
  auto* far = Make<Host::BoxCollider>("Far", {0, 0, 9});
  far->gameObject()->layer = Host::LayerMask::NameToLayer("Ignore Raycast");

  EXPECT_EQ(Host::Physics2D::OverlapPoint({0, 0}, Host::LayerMask::FromNames({"UI"})), onUi);
  // With no mask given, both boxes are found, so the default mask takes in the "Ignore Raycast"
  // layer too.
  EXPECT_EQ(Host::Physics2D::OverlapPointAll({0, 0}).size(), 2u);
  EXPECT_EQ(Host::Physics2D::OverlapPoint({0, 0}, Host::LayerMask::FromNames({"Default"})), nullptr);
  Host::RaycastHit hit;
  const Host::Ray ray({0, 0, 0}, {0, 0, 1});
  // Both boxes lie on the ray, with front faces at z 4.5 and 8.5. The farther one is found below
  // only because its mask leaves out the nearer box's layer.
  ASSERT_TRUE(Host::Physics::Raycast(ray, hit, 100));
  EXPECT_EQ(hit.collider.Get(), near) << "the nearest hit comes first";
  ASSERT_TRUE(Host::Physics::Raycast(ray, hit, 100, Host::LayerMask::FromNames({"Ignore Raycast"})));
  EXPECT_EQ(hit.collider.Get(), far);
  // The mask is a set of bits, one per layer number: the value 1 has just bit 0 set, so it holds
  // layer 0 and not layer 5.
  EXPECT_TRUE(Host::LayerMask{1}.Contains(0));
  EXPECT_FALSE(Host::LayerMask{1}.Contains(5));
}

}  // namespace
