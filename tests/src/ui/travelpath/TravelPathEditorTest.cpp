// The travel path editor scene: its starting path, anchors added and removed, handles mirrored, and a
// drag and a double click with the mouse (finger 0).
#include <gtest/gtest.h>

#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/input/ScriptedTouchSource.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"
#include "ui/travelpath/AnchorSettingsMenu.h"
#include "ui/travelpath/CurveControlPoint.h"
#include "ui/travelpath/EditTravelPath.h"

namespace {

using namespace Velmora::UI;

class PathEditor : public Testing::WorldFixture {
 protected:
  // The screen size is fixed first so that world points map to the same pixels on every run. The
  // scripted input is in place before the scene loads, and two frames pass before the editor is
  // looked up. The lookup can give null, which the first test checks.
  PathEditor() {
    Host::Screen::SetSize(1280, 720);
    script = std::make_shared<Host::ScriptedTouchSource>();
    Host::Input::SetSource(script);
    world->LoadSceneAsync("Travel Path Editor", Host::LoadSceneMode::Single);
    Frames(2);
    editor = world->FindObjectOfType<EditTravelPath>();
  }
  ~PathEditor() override {
    // The input source is set through a static call and would outlast this fixture, so it is
    // cleared for the tests that follow.
    Host::Input::SetSource(nullptr);
  }
  // Compares x and y only, within a thousandth; a difference in z goes unnoticed.
  static void Near(Host::Vector3 got, Host::Vector3 expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
  }
  // Turns a world point into the pixel a scripted touch must hit, dropping the depth. The
  // parameter hides the fixture's own `world` inside this method.
  Host::Vector2 Screen(Host::Vector3 world) const {
    const auto p = Host::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  std::shared_ptr<Host::ScriptedTouchSource> script;
  EditTravelPath* editor = nullptr;
};

TEST_F(PathEditor, CreateLineMakesTheStartingTwoAnchorPath) {
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->AnchorCount(), 2);
  EXPECT_EQ(editor->segments, 30);
  EXPECT_EQ(editor->numCurves, 1);
  Near(editor->AnchorPosition(0), {-5, 0, 0}, "anchor 0");
  Near(editor->AnchorPosition(1), {5, 0, 0}, "anchor 1");
  Near(editor->ControlOutPosition(0), {-3, 2, 0}, "out-handle 0");
  Near(editor->ControlInPosition(1), {3, -2, 0}, "in-handle 1");
  EXPECT_FALSE(editor->controlInPoints[0]) << "the first anchor has no in-handle";
  EXPECT_EQ(editor->anchorPoints[1]->gameObject()->name, "Anchor Node");
  EXPECT_EQ(editor->controlInPoints[1]->gameObject()->name, "Tangent In Node");
  ASSERT_TRUE(editor->line && editor->controlLine);
  EXPECT_EQ(editor->line->gameObject()->name, "Curve");
  EXPECT_FLOAT_EQ(editor->line->lineWidth, 5);
  EXPECT_EQ(editor->line->joins, Host::Joins::Weld);
  // 30 segments need 31 points, since both ends of the curve count.
  EXPECT_EQ(editor->line->pointCount(), 31);
  EXPECT_EQ(editor->controlLine->gameObject()->name, "Control Line");
  EXPECT_FLOAT_EQ(editor->controlLine->lineWidth, 2);
  // Each handle line takes two points, anchor and handle. With two anchors only the first one's
  // out-handle and the last one's in-handle exist, which makes 4.
  EXPECT_EQ(editor->controlLine->pointCount(), 4) << "two separate handle pairs";
  EXPECT_FALSE(editor->IsUniform(0) || editor->IsUniform(1));
}

TEST_F(PathEditor, AnchorsComeAndGoAndUniformHandlesMirror) {
  editor->AddPoint(1);
  ASSERT_EQ(editor->AnchorCount(), 3);
  EXPECT_EQ(editor->numCurves, 2);
  // Each curve keeps its own 31 points, so 2 curves give 62 and the anchor they share appears
  // twice.
  EXPECT_EQ(editor->line->pointCount(), 62);
  EXPECT_EQ(editor->anchorPoints[2]->index, 2) << "renumbered";
  // Anchors start out not uniform, so one toggle switches mirroring on. It must come before the
  // handle is moved, or the out-handle would not follow.
  editor->ToggleUniform(1);
  EXPECT_TRUE(editor->IsUniform(1));
  // A copy of the position before any move; the checks below are all offsets from it, even after
  // the anchor itself has moved.
  const Host::Vector3 a = editor->AnchorPosition(1);
  editor->UpdateControlIn(1, a + Host::Vector3{-1, 1, 0}, true);
  Near(editor->ControlOutPosition(1), a + Host::Vector3{1, -1, 0}, "the out-handle mirrors the in-handle");
  // The anchor goes up by 1 and its handles with it, so the out-handle goes from a + (1, -1) to a
  // + (1, 0).
  editor->UpdateAnchor(1, a + Host::Vector3{0, 1, 0});
  Near(editor->ControlOutPosition(1), a + Host::Vector3{1, 0, 0}, "handles move with their anchor");
  editor->AddPoint();
  EXPECT_EQ(editor->AnchorCount(), 4);
  // Four anchors become three and then two. Indices close up after each removal, so 2 in the
  // second call is the last of the three that remain.
  editor->RemovePoint(0);
  editor->RemovePoint(2);
  EXPECT_EQ(editor->AnchorCount(), 2);
  // A curve needs two anchors, so this removal must be refused and the count stays at 2.
  editor->RemovePoint(0);
  EXPECT_EQ(editor->AnchorCount(), 2) << "the last curve stays";
  const SplinePath path = editor->ToSplinePath("Edited");
  EXPECT_EQ(path.anchorPoints.size(), 2u);
  EXPECT_EQ(path.Points().size(), 31u);
}

TEST_F(PathEditor, TheMouseDragsAnAnchorAndADoubleClickOnTheCurveAddsOne) {
  const Host::Vector2 from = Screen({-5, 0, 0}), to = Screen({-4, -1, 0});
  // Frame numbers in the script count from here, so At(1) means one frame from now and not frame 1
  // of the world.
  script->SetStartFrame(world->time().frameCount);
  // Pressed on the anchor at frame 1, at the target by frame 4 and held there until 6. Running 8
  // frames leaves time for the release to be seen.
  script->AddStroke(0).At(1, from).At(4, to).At(6, to);
  Frames(8);
  Near(editor->AnchorPosition(0), {-4, -1, 0}, "dragged");
  // Point 15 of 0 to 30 is halfway along the curve. It is read after the drag, because moving
  // anchor 0 reshapes the curve and an earlier value would miss it.
  const Host::Vector3 middle = editor->line->points3[15];
  // Two short presses on one spot, at frames 10 to 11 and 14 to 15, close enough to count as a
  // double click. Eight frames have already run, so both still lie ahead, and the 10 frames
  // stepped next reach frame 18, past the last release.
  script->AddStroke(0).At(10, Screen(middle)).At(11, Screen(middle));
  script->AddStroke(0).At(14, Screen(middle)).At(15, Screen(middle));
  Frames(10);
  EXPECT_EQ(editor->AnchorCount(), 3) << "a double click on the curve";
  // The new anchor takes index 1, between the two old ones, because the click fell on the curve
  // that joins them.
  Near(editor->AnchorPosition(1), middle, "at the curve point clicked");
}

}  // namespace
