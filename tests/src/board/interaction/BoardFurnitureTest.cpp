// The puzzle camera's zoom, the callout's switches and pause, and the planar drag handler.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/play/ControlCalloutButton.h"
#include "board/play/IsoPlanarDragHandler.h"
#include "board/play/PuzzleCameraController.h"
#include "board/play/PuzzlePieceCalloutController.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/iso/IsoTransform.h"
#include "host/physics/BoxCollider2D.h"
#include "host/ui/UIButton.h"

namespace {

namespace Iso = Velmora::Logic::Iso;
namespace Play = Velmora::Logic::Iso::Puzzle;
using Play::CalloutEventType;
using Testing::Bus;

// Plays the Moving Day puzzle scene and checks the parts around the board: the camera's zoom, the
// callout's buttons and a handle dragged along an iso plane. Each test starts the puzzle first,
// since the controllers and the camera are looked up in the running scene. Timed zooms and drags
// are then advanced by frames, while pausing, resuming and ZoomInOut are checked at once.
class BoardFurniture : public Testing::PlayFixture {
 protected:
  Play::PuzzlePieceCalloutController* Callout() { return world->FindObjectOfType<Play::PuzzlePieceCalloutController>(); }
  Iso::PuzzleCameraController* PuzzleCamera() { return world->FindObjectOfType<Iso::PuzzleCameraController>(); }
};

TEST_F(BoardFurniture, ZoomToWithNoDurationEndsNextFrameWithPanAndZoomBackAndTheCallback) {
  StartPuzzle("Moving Day");
  Iso::PuzzleCameraController* camera = PuzzleCamera();
  auto* pz = camera->gameObject()->GetComponent<Host::CameraPanAndZoom>();
  int called = 0;
  // The coroutine's first part runs at once, so pan and zoom is already off on the next line. With
  // a duration of 0 the rest is finished one frame later.
  camera->StartCoroutine(camera->ZoomTo(2, {1, 1, -10}, 0, [&] { ++called; }));
  EXPECT_FALSE(pz->enabled()) << "no player pan or pinch while the zoom runs";
  Frame();
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(pz->enabled());
  EXPECT_FLOAT_EQ(Host::Camera::main()->orthographicSize, 2);
  EXPECT_EQ(camera->transform().position(), (Host::Vector3{1, 1, -10}));
  EXPECT_EQ(pz->PanTarget(), (Host::Vector3{1, 1, -10})) << "the pan target is re-centred on the camera";
}

// The zoom to a board object took the object's depth as well and put the camera inside the board,
// where the front row's pieces lay behind it and a press on them was measured as one on the floor.
TEST_F(BoardFurniture, AZoomOntoABoardObjectKeepsTheCameraInFrontOfTheBoard) {
  StartPuzzle("Moving Day");
  Iso::PuzzleCameraController* camera = PuzzleCamera();
  const float depth = camera->transform().position().z;
  ASSERT_LT(depth, -1) << "the scene's camera stands in front of the board";
  // The target's x and y are taken and its z of 0 is dropped; the depth read above has to survive.
  // The 20 frames give the 0.1 second zoom time to end.
  camera->StartCoroutine(camera->ZoomTo(2, {1, 1, 0}, 0.1f, nullptr));
  Frames(20);
  EXPECT_EQ(camera->transform().position(), (Host::Vector3{1, 1, depth}));
}

TEST_F(BoardFurniture, ZoomInOutTogglesBetweenTheTwoSizes) {
  StartPuzzle("Moving Day");
  Iso::PuzzleCameraController* camera = PuzzleCamera();
  // No frame passes between the call and the checks, so the flag and the camera size must both
  // change immediately.
  camera->ZoomInOut();
  EXPECT_TRUE(camera->ZoomedIn());
  EXPECT_FLOAT_EQ(Host::Camera::main()->orthographicSize, camera->zoomedInSize);
  camera->ZoomInOut();
  EXPECT_FALSE(camera->ZoomedIn());
  EXPECT_FLOAT_EQ(Host::Camera::main()->orthographicSize, camera->zoomedOutSize);
}

TEST_F(BoardFurniture, PauseSwitchesOffExactlyTheButtonsThatWereOnAndResumeOnlyThose) {
  StartPuzzle("Moving Day");
  drag->SetPersistentTarget(Piece("Table"));
  Play::PuzzlePieceCalloutController* callout = Callout();
  // One kind is switched off before the pause. The pause has to remember which kinds were on, or
  // the resume would switch Unstack on as well.
  Bus::Command<Play::IEnablePuzzlePieceCalloutInteraction, std::vector<CalloutEventType>, bool>({CalloutEventType::Unstack}, false);
  callout->Pause();
  ASSERT_TRUE(callout->EventTypesToEnableOnResume().has_value());
  // Vectors compare element by element, so the order Remove, Rotate, Stack is part of what is
  // checked.
  EXPECT_EQ(*callout->EventTypesToEnableOnResume(),
            (std::vector<CalloutEventType>{CalloutEventType::Remove, CalloutEventType::Rotate, CalloutEventType::Stack}));
  EXPECT_FALSE(callout->RotateButton->IsInteractable());
  EXPECT_FALSE(callout->RemoveButton->IsInteractable());
  callout->Resume();
  EXPECT_TRUE(callout->RotateButton->IsInteractable());
  EXPECT_TRUE(callout->RemoveButton->IsInteractable());
  EXPECT_FALSE(callout->IsActionSwitchedOn(CalloutEventType::Unstack)) << "a kind that was off stays off";
}

TEST_F(BoardFurniture, AnUnknownCalloutHighlightIsReported) {
  StartPuzzle("Moving Day");
  // The cast makes a value the callout has no action for, and the command reports its number in
  // the log.
  Bus::Command<Play::IHighlightPuzzlePieceCallout, CalloutEventType, float, int>(static_cast<CalloutEventType>(9), 1.2f, 2);
  EXPECT_TRUE(Host::Log::Contains("Unknown callout action: 9"));
}

class PlanarDrag : public Testing::PlayFixture {
 protected:
  Iso::IsoPlanarDragHandler* MakeHandle(Iso::DragPlane plane) {
    auto* object = world->CreateObject("Handle");
    object->AddComponent<Host::IsoTransform>()->SetPosition({3, 0, 3});  // over the one free corner
    object->AddComponent<Host::BoxCollider2D>()->size = {1, 1};
    auto* handler = object->AddComponent<Iso::IsoPlanarDragHandler>();
    handler->dragPlane = plane;
    return handler;
  }
};

TEST_F(PlanarDrag, ADragAcrossTheFloorPlaneKeepsTheGrabPoint) {
  StartPuzzle("Moving Day");
  Iso::IsoPlanarDragHandler* handle = MakeHandle(Iso::DragPlane::XZ);
  auto* iso = handle->gameObject()->GetComponent<Host::IsoTransform>();
  // The grab lies 0.2 and 0.1 off the object's position. If the handler snapped the object to the
  // finger, its step would differ from the finger's by that gap and the checks at the end would
  // fail.
  const Host::Vector2 grab = Host::Camera::main()->WorldToScreenPoint(handle->transform().position() + Host::Vector3(0.2f, 0.1f, 0)).xy();
  const auto before = handle->PointOnDragPlane(grab);
  ASSERT_TRUE(before.has_value());
  const std::int64_t f = world->time().frameCount + 2;
  // The finger holds still for 3 frames, goes 80 pixels to the right over the next 20 and holds
  // for 3 more, so the object can reach its final place before it is compared.
  script->AddStroke(0).At(f, grab).At(f + 3, grab).At(f + 23, grab + Host::Vector2(80, 0)).At(f + 26, grab + Host::Vector2(80, 0));
  PlayTo(f + 26);
  const auto after = handle->PointOnDragPlane(grab + Host::Vector2(80, 0));
  ASSERT_TRUE(after.has_value());
  EXPECT_NEAR(iso->Position().y, 0, 1e-4f) << "it stays on its plane";
  // The point under the finger moved with it: the object moved by the same iso step.
  const Host::Vector3 moved = iso->Position() - Host::Vector3(3, 0, 3);
  // Both sides are differences on the drag plane, so the constant gap between finger and object
  // cancels out.
  EXPECT_NEAR(moved.x, after->x - before->x, 1e-3f);
  EXPECT_NEAR(moved.z, after->z - before->z, 1e-3f);
}

}  // namespace
