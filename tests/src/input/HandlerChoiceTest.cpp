// Which handler gets a gesture: nearest hit, first registered on equal distances, the over-interface
// rule, the active handler, and what cleaning and the factory's absence do.
#include <gtest/gtest.h>

#include "framework/MissingRequestException.h"
#include "host/input/PointerOverInterface.h"
#include "GestureFixture.h"

namespace {

using Velmora::Input::DragGestureRecognizer;
using Velmora::Input::GestureFactory;
using Velmora::Input::GestureState;
using Velmora::Input::SingleTapGestureRecognizer;
using Velmora::Input::TouchManager;

// Plays strokes over overlapping colliders and checks which handler's Received gets which states.
// Tap and Drag create handlers that are registered with the factory's shared recognizers at once;
// the poller feeds those recognizers, and they pick a handler for each gesture. The later tests
// take away one link of that chain, be it the registration, the handler, the factory or the active
// object, and check that the rest stays quiet. A Received is not cleared between strokes, so its
// expected text grows through a test.
class HandlerChoiceTest : public Testing::GestureFixture {
 protected:
  HandlerChoiceTest() { MakeCameraAndFactory(); }

  // The caller has to keep the returned pointer, because registration alone does not keep a
  // handler in play. The callback points into the Received, which must therefore outlive the
  // handler.
  std::shared_ptr<Velmora::Input::GestureHandler2D<SingleTapGestureRecognizer>> Tap(Testing::Received& into,
                                                                                     Host::Collider2D* collider) {
    auto h = GestureFactory::SingleTap2D(into.Into<SingleTapGestureRecognizer>());
    h->SetCollider(collider);
    return h;
  }
  std::shared_ptr<Velmora::Input::GestureHandler2D<DragGestureRecognizer>> Drag(Testing::Received& into,
                                                                                Host::Collider2D* collider) {
    auto h = GestureFactory::Drag2D(into.Into<DragGestureRecognizer>());
    h->SetCollider(collider);
    return h;
  }
  // The finger lifts three frames after it lands, so PlayTo has to go beyond frame + 3 before the
  // result is read.
  void TapAt(int frame, Host::Vector2 at) { script->AddStroke(0).At(frame, at).At(frame + 3, at); }
};

TEST_F(HandlerChoiceTest, NearestHitHandlerWinsAndTheFirstRegisteredOnATie) {
  Testing::Received near, far, twin;
  // Both boxes contain the touch at 500; what differs is the centre, 20 pixels away for Near and
  // 100 for Far.
  auto nearHandler = Tap(near, BoxAtPixels("Near", {520, 500}, {200, 200}));
  auto farHandler = Tap(far, BoxAtPixels("Far", {400, 500}, {400, 400}));
  TapAt(5, {500, 500});
  PlayTo(12);
  EXPECT_EQ(near.Text(), "POSSIBLE ENDED");
  EXPECT_EQ(far.Text(), "(nothing)");

  // Same distance: registration order decides, and registering again goes to the back.
  auto twinHandler = Tap(twin, BoxAtPixels("Twin", {520, 500}, {200, 200}));
  TapAt(20, {500, 500});
  PlayTo(26);
  EXPECT_EQ(near.Text(), "POSSIBLE ENDED POSSIBLE ENDED");
  EXPECT_EQ(twin.Text(), "(nothing)");
  // Disabling and enabling moves Near behind Twin in the registration order, so the next tie goes
  // to Twin.
  nearHandler->Disable();
  nearHandler->Enable();
  TapAt(30, {500, 500});
  PlayTo(36);
  EXPECT_EQ(twin.Text(), "POSSIBLE ENDED");
  EXPECT_EQ(near.Text(), "POSSIBLE ENDED POSSIBLE ENDED");
}

TEST_F(HandlerChoiceTest, OverTheInterfaceOnlyPermittedHandlersAreChosenButTheActiveOneKeepsItsDrag) {
  // Treats the part of the screen right of x 700 as interface, and a finger without a current
  // touch as not over it.
  Host::PointerOverInterface::SetQuery([](int finger) {
    for (const auto& t : Host::Input::touches())
      if (t.fingerId == finger) return t.position.x > 700;
    return false;
  });
  Testing::Received board, shelf;
  auto boardHandler = Drag(board, BoxAtPixels("Board", {500, 500}, {1000, 1000}));
  // Shelf covers x 700 to 1000, exactly the interface part, while Board lies under the whole
  // screen.
  auto shelfHandler = Drag(shelf, BoxAtPixels("Shelf", {850, 500}, {300, 1000}));
  shelfHandler->handleOverUI = true;
  // A drag from the board onto the interface stays with the board.
  script->AddStroke(0).At(5, {300, 500}).At(25, {900, 500});
  PlayTo(30);
  EXPECT_EQ(board.States().front(), GestureState::POSSIBLE);
  EXPECT_EQ(board.States().back(), GestureState::ENDED);
  EXPECT_EQ(shelf.Text(), "(nothing)");
  // A drag that starts over the interface goes to the one handler that may take it there.
  script->AddStroke(0).At(40, {900, 500}).At(60, {600, 500});
  PlayTo(65);
  EXPECT_EQ(shelf.States().front(), GestureState::POSSIBLE);
  // The release at 600 is off the shelf and over the board, yet the shelf receives the end because
  // it was the active handler.
  EXPECT_EQ(shelf.States().back(), GestureState::ENDED);
}

TEST_F(HandlerChoiceTest, TapReleasedOverAnotherHandlerStaysWithTheFirstButAFailureGoesUnderTheRelease) {
  Testing::Received a, b;
  // A covers x 480 to 500 and B 500 to 800, so a stroke from 495 to 510 changes boxes while moving
  // only 15 pixels.
  auto ha = Tap(a, BoxAtPixels("A", {490, 500}, {20, 100}));
  auto hb = Tap(b, BoxAtPixels("B", {650, 500}, {300, 100}));
  script->AddStroke(0).At(5, {495, 500}).At(8, {510, 500});  // 15 px: still a tap
  PlayTo(12);
  EXPECT_EQ(a.Text(), "POSSIBLE ENDED");
  EXPECT_EQ(b.Text(), "(nothing)");
  script->AddStroke(0).At(20, {495, 500}).At(24, {700, 500});  // too far: fails under the release point
  PlayTo(30);
  // A's second POSSIBLE gets no closing state and B gets a FAILED with nothing before it, so a
  // handler cannot count on seeing a complete sequence.
  EXPECT_EQ(a.Text(), "POSSIBLE ENDED POSSIBLE");
  EXPECT_EQ(b.Text(), "FAILED");
}

TEST_F(HandlerChoiceTest, DragBegunOverNothingIsTakenUpByTheHandlerItPassesOver) {
  Testing::Received piece;
  // The box covers x 750 to 850, so the drag from 200 is well under way before it reaches the
  // piece, and its opening state finds no taker.
  auto handler = Drag(piece, BoxAtPixels("Piece", {800, 500}, {100, 100}));
  script->AddStroke(0).At(5, {200, 500}).At(25, {800, 500}).At(30, {800, 500});
  PlayTo(35);
  // Calling front() or back() on an empty vector is undefined, so the test has to stop here if
  // nothing arrived.
  ASSERT_FALSE(piece.gestures.empty());
  EXPECT_EQ(piece.States().front(), GestureState::CHANGED) << "got " << piece.Text();
  EXPECT_EQ(piece.States().back(), GestureState::ENDED);
}

TEST_F(HandlerChoiceTest, SharedRecognizerSubscribesOnceAndCleaningLeavesHandlersDeaf) {
  Testing::Received first, second;
  auto box = BoxAtPixels("Pad", {500, 500}, {1000, 1000});
  auto h1 = Tap(first, box);
  // The listener counts on the poller show whether a recognizer is subscribed, whatever its number
  // of handlers.
  auto* poller = TouchManager::GetTouchManager();
  EXPECT_EQ(poller->onTouchBegan.Count(), 1u);
  auto h2 = Tap(second, box);
  EXPECT_EQ(poller->onTouchBegan.Count(), 1u) << "the second handler shares the subscription";
  EXPECT_EQ(factory->SingleTap()->HandlerCount(), 2);
  h1->Enable();
  EXPECT_EQ(factory->SingleTap()->HandlerCount(), 2) << "enabling twice registers once";

  // Cleaning removes the registrations and the subscriptions but not the handlers, which stay deaf
  // until they are enabled again.
  factory->CleanHandlers();
  EXPECT_EQ(poller->onTouchBegan.Count(), 0u);
  EXPECT_EQ(poller->onTouchEnded.Count(), 0u);
  TapAt(5, {500, 500});
  PlayTo(12);
  EXPECT_EQ(first.Text(), "(nothing)");
  EXPECT_EQ(second.Text(), "(nothing)");

  // Enabling one handler subscribes the recognizer again; the other stays out until its own
  // Enable.
  h2->Enable();
  TapAt(20, {500, 500});
  PlayTo(26);
  EXPECT_EQ(second.Text(), "POSSIBLE ENDED");
  EXPECT_EQ(first.Text(), "(nothing)");
  h2->Disable();
  EXPECT_EQ(poller->onTouchBegan.Count(), 0u) << "the last handler going unsubscribes";
}

TEST_F(HandlerChoiceTest, HandlerWhoseOwnerLetGoIsNeverChosen) {
  Testing::Received got, other;
  auto box = BoxAtPixels("Pad", {500, 500}, {1000, 1000});
  auto dropped = Tap(got, box);
  // This box reaches from -100 to 1900 and so also covers the tap, but its centre is further off
  // than Pad's. It can win only once the dropped handler no longer counts.
  auto kept = Tap(other, BoxAtPixels("Far", {900, 900}, {2000, 2000}));
  dropped.reset();
  TapAt(5, {500, 500});
  PlayTo(12);
  EXPECT_EQ(got.Text(), "(nothing)");
  EXPECT_EQ(other.Text(), "POSSIBLE ENDED");
}

TEST_F(HandlerChoiceTest, WithoutAFactoryEnablingThrowsAndDisablingIsSilent) {
  Testing::Received got;
  auto handler = Tap(got, BoxAtPixels("Pad", {500, 500}, {100, 100}));
  factory->Dispose();
  // Owners can thus disable their handlers during teardown even if the factory went first.
  EXPECT_NO_THROW(handler->Disable());
  EXPECT_THROW(handler->Enable(), Velmora::MissingRequestException);
  // Creating a handler needs the factory just as enabling does.
  EXPECT_THROW(GestureFactory::Drag2D({}), Velmora::MissingRequestException);
}

TEST_F(HandlerChoiceTest, FactoryGoneWithoutDisposeLeavesThePollerWithoutListeners) {
  Testing::Received got;
  auto handler = Tap(got, BoxAtPixels("Pad", {500, 500}, {1000, 1000}));
  auto* poller = TouchManager::GetTouchManager();
  ASSERT_EQ(poller->onTouchBegan.Count(), 1u);
  // Destroying the factory must unsubscribe its recognizers by itself, since the poller lives on
  // and would go on calling them.
  factory.reset();
  EXPECT_EQ(poller->onTouchBegan.Count(), 0u);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_FALSE((Velmora::GrandCentralDispatch::IsRequestRegistered<GestureFactory, SingleTapGestureRecognizer*>()));
  TapAt(5, {500, 500});
  PlayTo(12);
  EXPECT_EQ(got.Text(), "(nothing)");
}

TEST_F(HandlerChoiceTest, CollidersOnInactiveObjectsAreNeverHit) {
  Testing::Received got;
  auto* box = BoxAtPixels("Pad", {500, 500}, {1000, 1000});
  auto handler = Tap(got, box);
  // Switched off after the handler was registered, so the object's state has to count at the time
  // of the touch.
  box->gameObject()->SetActive(false);
  TapAt(5, {500, 500});
  PlayTo(12);
  EXPECT_EQ(got.Text(), "(nothing)");
}

}  // namespace
