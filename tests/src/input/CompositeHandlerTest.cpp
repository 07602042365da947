// Composite handlers' collider lists and current collider; 3D and collider-less handlers.
#include <gtest/gtest.h>

#include "host/physics/BoxCollider.h"
#include "input/GestureHandlerNoCollider.h"
#include "GestureFixture.h"

namespace {

using Velmora::Input::CompositeGestureHandler2D;
using Velmora::Input::CompositeGestureHandler3D;
using Velmora::Input::GestureFactory;
using Velmora::Input::SingleTapGestureRecognizer;
using Velmora::Input::TouchGestureRecognizer;

// Exercises gesture handlers that are hit through a list of colliders, through a single 3D
// collider or through no collider at all. Some checks call CheckForCollision directly with a pixel
// position and then read CurrentCollider; others play a scripted stroke through the poller and
// read what reached the callback. The base constructor sets the screen size and touch script, and
// this one adds the camera and factory, which have to exist before a test asks GestureFactory for
// a handler.
class CompositeHandlerTest : public Testing::GestureFixture {
 protected:
  CompositeHandlerTest() { MakeCameraAndFactory(); }

  // Pixels become world units around the screen centre: x 600 gives (600 - 500) / 100 = 1. The
  // collider keeps its default size, and a larger z puts it further from the camera at -10.
  Host::BoxCollider* CubeAtPixels(const std::string& name, Host::Vector2 centre, float z) {
    auto* object = world->CreateObject(name);
    object->transform().SetPosition({(centre.x - 500) / 100, (centre.y - 500) / 100, z});
    return object->AddComponent<Host::BoxCollider>();
  }
};

// A null entry becomes "(none)", so a wrong list shows as a readable mismatch instead of a crash.
std::vector<std::string> Names(const std::vector<Host::Collider2D*>& colliders) {
  std::vector<std::string> out;
  for (auto* c : colliders) out.push_back(c ? c->gameObject()->name : "(none)");
  return out;
}

TEST_F(CompositeHandlerTest, ListOrderIsPriorityAndSetTopPriorityReordersIt) {
  Testing::Received got;
  auto handler = GestureFactory::CompositeSingleTap2D(got.Into<SingleTapGestureRecognizer>());
  auto* a = BoxAtPixels("A", {500, 500}, {200, 200});
  auto* b = BoxAtPixels("B", {520, 500}, {200, 200});
  auto* c = BoxAtPixels("C", {900, 900}, {50, 50});
  EXPECT_FALSE(handler->HasCollider());
  // The repeated A is dropped and the first one keeps its place.
  handler->AddColliders({a, b, a});
  EXPECT_EQ(Names(handler->Colliders()), (std::vector<std::string>{"A", "B"})) << "a 2D list keeps one copy";

  // Both under the finger: the first listed is matched, and the distance is measured to it.
  EXPECT_TRUE(handler->CheckForCollision({510, 500}));
  EXPECT_EQ(handler->CurrentCollider.Get(), a);
  // The touch lies 0.1 units right of A's centre and the camera 10 units in front of it, hence the
  // root of 0.1² + 10².
  EXPECT_NEAR(handler->DistanceFromTouch({510, 500, 0}), std::sqrt(0.1f * 0.1f + 100.0f), 1e-4f);
  handler->SetTopPriority(b);
  EXPECT_TRUE(handler->CheckForCollision({510, 500}));
  EXPECT_EQ(handler->CurrentCollider.Get(), b);

  // A miss clears the current collider; an empty list leaves it as it was.
  EXPECT_FALSE(handler->CheckForCollision({100, 100}));
  EXPECT_EQ(handler->CurrentCollider.Get(), nullptr);
  EXPECT_TRUE(handler->CheckForCollision({510, 500}));
  handler->ClearColliders();
  EXPECT_FALSE(handler->CheckForCollision({510, 500}));
  // After a failed check the current collider may therefore be an old one that is no longer
  // listed; only the return value tells a hit.
  EXPECT_EQ(handler->CurrentCollider.Get(), b);

  auto fresh = GestureFactory::CompositeSingleTap2D(got.Into<SingleTapGestureRecognizer>());
  // Colliders not yet listed are added, as if each went to the front in turn: A, then B A, then C
  // B A.
  fresh->SetTopPriority(std::vector<Host::Collider2D*>{a, b, c});
  EXPECT_EQ(Names(fresh->Colliders()), (std::vector<std::string>{"C", "B", "A"}));
  fresh->RemoveColliders({b, b});
  EXPECT_EQ(Names(fresh->Colliders()), (std::vector<std::string>{"C", "A"}));
  fresh->SetColliders(static_cast<const std::vector<Host::Collider2D*>*>(nullptr));
  EXPECT_EQ(Names(fresh->Colliders()), (std::vector<std::string>{"C", "A"})) << "a missing array changes nothing";
  // The new list replaces the old one, so A is gone, and the repeated B is kept once.
  fresh->SetColliders(std::vector<Host::Collider2D*>{b, b, c});
  EXPECT_EQ(Names(fresh->Colliders()), (std::vector<std::string>{"B", "C"}));
}

TEST_F(CompositeHandlerTest, OwnerReadsTheTouchedColliderInItsCallback) {
  std::vector<std::string> touched;
  // Declared ahead of its assignment because the callback captures it by reference; a copy
  // captured then would still be null.
  std::shared_ptr<CompositeGestureHandler2D<SingleTapGestureRecognizer>> handler;
  handler = GestureFactory::CompositeSingleTap2D([&](SingleTapGestureRecognizer*, Velmora::Input::HGesture g) {
    // A tap reports POSSIBLE as well, which would enter each name twice.
    if (g.state == Velmora::Input::GestureState::ENDED) touched.push_back(handler->CurrentCollider->gameObject()->name);
  });
  handler->SetColliders(std::vector<Host::Collider2D*>{BoxAtPixels("Left", {200, 500}, {100, 100}),
                                                       BoxAtPixels("Right", {800, 500}, {100, 100})});
  // Right is tapped first although Left is listed first, so the names must follow the touches and
  // not the list.
  script->AddStroke(0).At(5, {800, 500}).At(8, {800, 500});
  script->AddStroke(0).At(15, {200, 500}).At(18, {200, 500});
  PlayTo(22);
  EXPECT_EQ(touched, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(CompositeHandlerTest, ThreeDimensionalHandlersUseTheCameraRayWithinTheirDepth) {
  Testing::Received near, deep;
  auto* cube = CubeAtPixels("Cube", {500, 500}, 0);
  auto handler = GestureFactory::Touch3D(near.Into<TouchGestureRecognizer>());
  handler->SetCollider(cube);
  EXPECT_TRUE(handler->CheckForCollision({500, 500}));
  EXPECT_FALSE(handler->CheckForCollision({600, 500})) << "one world unit off the unit cube";
  handler->SetDepth(9);  // the ray starts at the near plane, 9.2 from the cube's front face
  EXPECT_FALSE(handler->CheckForCollision({500, 500}));
  // Puts the cube back within reach, which the stroke played below needs.
  handler->SetDepth(camera->farClipPlane);

  auto composite = GestureFactory::CompositeSingleTap3D(deep.Into<SingleTapGestureRecognizer>());
  auto* back = CubeAtPixels("Back", {500, 500}, 5);
  // Back stands 5 units behind the cube and the same ray passes through both.
  composite->SetColliders(std::vector<Host::Collider*>{back, cube, back});
  EXPECT_EQ(composite->Colliders().size(), 3u) << "a 3D list keeps duplicates";
  EXPECT_TRUE(composite->CheckForCollision({500, 500}));
  EXPECT_EQ(composite->CurrentCollider.Get(), back) << "list order, not nearness, picks the collider";

  // One stroke serves both handlers, since they belong to different recognizers and do not compete
  // for it.
  script->AddStroke(0).At(5, {500, 500}).At(8, {500, 500});
  PlayTo(10);
  EXPECT_EQ(near.Text(), "ENDED");
  EXPECT_EQ(deep.Text(), "POSSIBLE ENDED");
}

TEST_F(CompositeHandlerTest, HandlerWithoutColliderIsHitAnywhereWhileItHasATarget) {
  Testing::Received got;
  auto* target = world->CreateObject("Target");
  auto handler =
      std::make_shared<Velmora::Input::GestureHandlerNoCollider<TouchGestureRecognizer>>(got.Into<TouchGestureRecognizer>(), target);
  // Built without the factory's helper functions, this handler has to be registered with the
  // recognizer by hand to receive strokes.
  factory->Touch()->RegisterHandler(*handler);
  EXPECT_FALSE(handler->HasCollider());
  EXPECT_TRUE(handler->CheckForCollision({1, 999}));
  script->AddStroke(0).At(5, {10, 10}).At(8, {10, 10});
  PlayTo(10);
  EXPECT_EQ(got.Text(), "ENDED");
  // Null is logged, and from then on the handler is hit nowhere.
  handler->SetTargetObject(nullptr);
  EXPECT_TRUE(Host::Log::Contains("The target object can not be null."));
  EXPECT_FALSE(handler->CheckForCollision({1, 999}));
}

}  // namespace
