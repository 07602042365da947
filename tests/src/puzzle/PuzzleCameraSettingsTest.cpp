// Puzzle camera settings on a 2D camera controller: the limits copied over, the view fitted to two
// switched-on boundaries, nothing zoomed to 0, only the current level script's settings reacting.
#include <gtest/gtest.h>

#include "framework/GameState.h"
#include "board/play/PuzzleCameraController.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/HintsKeys.h"
#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/cameracontrol/CameraNumericBoundaries.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/core/Log.h"
#include "puzzle/DummyCustomPuzzleController.h"
#include "puzzle/PuzzleCameraSettings.h"
#include "puzzle/PuzzleEngine.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;
using Bus = GrandCentralDispatch;

// A level script that only names its camera settings.
class CameraScript : public DummyCustomPuzzleController {
 public:
  // Handing out the pointer as it stands lets the fixture choose which settings count as the
  // current level's.
  PuzzleCameraSettings* CameraSettings() override { return settings; }
  PuzzleCameraSettings* settings = nullptr;
};

// Puts a camera with its 2D controller, zoom limits and boundaries into the world, together with
// one settings component. The fixture also answers the request for the current level script, and
// through that script the settings component becomes the one in charge. Other settings a test adds
// are ones that the script doesn't name.
class PuzzleCamera : public Testing::WorldFixture {
 protected:
  PuzzleCamera() {
    Bus::Init();
    auto* cameraObject = world->CreateObject("Camera");
    camera = cameraObject->AddComponent<Host::Camera>();
    // The starting view of the tests below: a size still at 5 means that nothing zoomed.
    camera->orthographicSize = 5;
    cameraObject->AddComponent<Host::CameraController2D>();
    panAndZoom = cameraObject->AddComponent<Host::CameraPanAndZoom>();
    bounds = cameraObject->AddComponent<Host::CameraNumericBoundaries>();
    settings = world->CreateObject("Level Script")->AddComponent<PuzzleCameraSettings>();
    Bus::RegisterRequest<ICustomPuzzleController>({this, &PuzzleCamera::Script});
    script.settings = settings;
  }
  // The registered answer points into this fixture, so it has to go before the script is
  // destroyed.
  ~PuzzleCamera() override { Bus::DeregisterRequest<ICustomPuzzleController>(); }

  ICustomPuzzleController* Script() { return &script; }

  Host::Camera* camera = nullptr;
  Host::CameraPanAndZoom* panAndZoom = nullptr;
  Host::CameraNumericBoundaries* bounds = nullptr;
  PuzzleCameraSettings* settings = nullptr;
  // A plain member that hangs on no game object; its address is the answer to the request.
  CameraScript script;
};

TEST_F(PuzzleCamera, TwoBoundariesFitTheViewAtOnceAndDefaultsZoomNothing) {
  EXPECT_FLOAT_EQ(settings->panAndZoomSettings.maxZoomInAmount, 2);
  EXPECT_FLOAT_EQ(settings->panAndZoomSettings.maxZoomOutAmount, 2);
  EXPECT_FALSE(settings->numericBoundariesSettings.useNumericBoundaries);
  EXPECT_TRUE(settings->numericBoundariesSettings.useSoftBoundaries);
  EXPECT_FLOAT_EQ(settings->numericBoundariesSettings.softness, 0.5f);
  EXPECT_FLOAT_EQ(settings->numericBoundariesSettings.softAreaSize, 0.1f);

  settings->ApplyCameraSettings();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "both boundaries off: no zoom to 0";
  EXPECT_TRUE(bounds->useSoftBoundaries);

  auto& n = settings->numericBoundariesSettings;
  // The general switch and both boundaries have to be on before there is a height to fit the view
  // to.
  n.useNumericBoundaries = n.useTopBoundary = n.useBottomBoundary = true;
  n.topBoundary = 10;
  n.bottomBoundary = -2;
  settings->panAndZoomSettings.maxZoomInAmount = 1;
  settings->ApplyCameraSettings();
  // From -2 to 10 is a height of 12, and the orthographic size is half of that, 6. The camera
  // stood at 5, which makes the step +1, and no frame is needed for it.
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6) << "zoomed by +1 at once";
  EXPECT_FLOAT_EQ(bounds->topBoundary, 10);
  EXPECT_FLOAT_EQ(bounds->bottomBoundary, -2);
  EXPECT_FLOAT_EQ(panAndZoom->maxZoomInAmount, 1);

  // Equal boundaries leave a height of 0, which would ask for a size of 0.
  n.topBoundary = n.bottomBoundary = 3;
  settings->ApplyCameraSettings();
  EXPECT_GT(camera->orthographicSize, 0) << "never a view of size 0";
}

TEST_F(PuzzleCamera, OnlyTheCurrentLevelScriptsSettingsApplyAtInit) {
  auto* other = world->CreateObject("Other Puzzle")->AddComponent<PuzzleCameraSettings>();
  // Applied by mistake, these boundaries would change the camera's size, which the last check of
  // the test would notice.
  other->numericBoundariesSettings.useTopBoundary = other->numericBoundariesSettings.useBottomBoundary = true;
  other->numericBoundariesSettings.topBoundary = 40;
  settings->backgroundColor = Host::Color(0.5f, 0.25f, 0, 1);
  // The broadcast for another state comes first and must leave the camera alone; the same settings
  // then take effect on Init.
  Bus::Broadcast<PuzzleEngine, GameState>(GameState::Start);
  EXPECT_NE(camera->backgroundColor, settings->backgroundColor) << "only Init applies";
  Bus::Broadcast<PuzzleEngine, GameState>(GameState::Init);
  EXPECT_EQ(camera->backgroundColor, settings->backgroundColor);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "the other puzzle's boundaries stay out";
}

// A scene with two puzzles holds two camera settings; hint mode zooms to the played one's view and
// back, and the other stays out of it.
TEST_F(PuzzleCamera, hint_mode_zooms_to_the_current_puzzles_view_in_a_two_puzzle_scene) {
  camera->gameObject()->AddComponent<Logic::Iso::PuzzleCameraController>();
  settings->orthographicSize = 3;
  auto* other = world->CreateObject("Other Puzzle")->AddComponent<PuzzleCameraSettings>();
  // The two sizes, 3 and 9, differ from each other and from the camera's 5, so the final size
  // tells whose settings did the zooming.
  other->orthographicSize = 9;
  Frame();
  Bus::Broadcast<Hints::IHintModeEnabled, bool>(true);
  // Two seconds of frames let the zoom run to its end, so the size can be compared exactly.
  Frames(2 * 60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3) << "mended: the other puzzle's settings zoomed too and won";
  Bus::Broadcast<Hints::IHintModeEnabled, bool>(false);
  Frames(2 * 60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "back to the view before hint mode";
}

TEST_F(PuzzleCamera, WithoutACameraControllerOnlyAWarning) {
  // Destroyed at once, so the very next call finds no controller. The fixture's camera pointers
  // are dangling from here on and must not be used again in this test.
  world->DestroyImmediate(camera->gameObject());
  settings->ApplyCameraSettings();
  EXPECT_TRUE(Host::Log::Contains("No 2D camera controller could be found to apply the puzzle camera settings to."));
}

TEST_F(PuzzleCamera, ControllerZoomsByADeltaOverADurationAndShakesByPreset) {
  auto* controller = camera->gameObject()->GetComponent<Host::CameraController2D>();
  // Adds 2 to the size of 5 over one second. With linear easing, 30 frames bring it halfway to 6,
  // and 40 more pass the end and leave exactly 7.
  controller->ZoomBy(2, 1, Host::Ease::Linear);
  Frames(30);
  EXPECT_NEAR(camera->orthographicSize, 6, 0.1f);
  Frames(40);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
  const Host::Vector3 before = controller->Position();
  // An unknown preset name is answered with false, and the test goes on to a preset that exists.
  EXPECT_FALSE(controller->Shake("Nonexistent"));
  ASSERT_TRUE(controller->Shake("Medium"));
  Frames(60);
  EXPECT_FALSE(controller->IsShaking());
  // The position is compared with the one taken before the shake, since the shake's offset has to
  // be gone when it ends.
  EXPECT_NEAR(controller->Position().x, before.x, 1e-4f) << "a shake never moves the camera for good";
}

}  // namespace
