// Fingers pressing interface buttons: down and up on the same button clicks it; a drag, a lift
// elsewhere, a cancel or a covering element does not.
#include <gtest/gtest.h>

#include "host/input/EventSystem.h"
#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/input/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UIButton.h"
#include "support/QueuedTouchSource.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {


Touch At(TouchPhase phase, Vector2 at, int finger = 0) { return Touch{finger, at, {}, phase}; }

// Plays scripted touches through the real frame loop. Presses on the middle meet the label first,
// and the click has to find its way up to the button that owns it.
class InterfacePointerClicksTest : public Testing::WorldFixture {
 protected:
  // A 100 x 40 button in the middle of an 800 x 600 screen (x 350..450, y 280..320), its label a
  // child image, so hits land on the label and reach the button above it.
  InterfacePointerClicksTest() {
    Screen::SetSize(800, 600);
    canvasObject = world->CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* go = world->CreateObject("Button", &canvasObject->transform());
    go->AddComponent<RectTransform>()->sizeDelta = {100, 40};
    go->AddComponent<Image>();
    button = go->AddComponent<UIButton>();
    auto* label = world->CreateObject("Label", &go->transform());
    // The label covers x 370..430 and y 290..310, so a touch at the centre hits the label, while
    // one at x 440 hits the button's own image.
    label->AddComponent<RectTransform>()->sizeDelta = {60, 20};
    label->AddComponent<Image>();
    button->onClick.AddListener([this] { ++clicks; });
    Input::SetSource(script);
  }

  // Queues one list of touches for each frame and runs one frame more, so that the last list is
  // surely handled. The result is the count for the whole test, not for this run: after one
  // earlier click, a run that adds none still returns 1.
  int Run(std::initializer_list<std::vector<Touch>> frames) {
    for (const auto& f : frames) script->Add(f);
    Frames(static_cast<int>(frames.size()) + 1);
    return clicks;
  }

  std::shared_ptr<Testing::QueuedTouchSource> script = std::make_shared<Testing::QueuedTouchSource>();
  GameObject* canvasObject = nullptr;
  UIButton* button = nullptr;
  int clicks = 0;
};

TEST_F(InterfacePointerClicksTest, TapsClickAndEverythingElseDoesNot) {
  struct Case {
    const char* what;
    std::vector<std::vector<Touch>> frames;
    int expected;
  };
  // From centre to edge is about 41 pixels, a drag, though both lie on the button. The 6 pixel
  // wobble stays a tap. Once a finger has dragged, coming back to the centre does not make it a
  // tap again.
  const Vector2 centre{400, 300}, edge{440, 310}, outside{600, 300};
  const Case cases[] = {
      {"tap on the label", {{At(TouchPhase::Began, centre)}, {At(TouchPhase::Ended, centre)}}, 1},
      {"small wobble inside the slop",
       {{At(TouchPhase::Began, centre)}, {At(TouchPhase::Moved, centre + Vector2{6, 0})}, {At(TouchPhase::Ended, centre)}},
       1},
      {"drag that comes back",
       {{At(TouchPhase::Began, centre)}, {At(TouchPhase::Moved, edge)}, {At(TouchPhase::Ended, centre)}},
       0},
      {"lift outside", {{At(TouchPhase::Began, centre)}, {At(TouchPhase::Ended, outside)}}, 0},
      {"down outside, up on it", {{At(TouchPhase::Began, outside)}, {At(TouchPhase::Ended, centre)}}, 0},
      {"cancelled", {{At(TouchPhase::Began, centre)}, {At(TouchPhase::Canceled, centre)}}, 0},
      {"two fingers tap together",
       {{At(TouchPhase::Began, centre, 0), At(TouchPhase::Began, edge, 1)},
        {At(TouchPhase::Ended, centre, 0), At(TouchPhase::Ended, edge, 1)}},
       2},
  };
  for (const auto& c : cases) {
    // The cases share one button, so the count starts again for each. A press left over from one
    // case would show as a wrong count in the next.
    clicks = 0;
    for (const auto& f : c.frames) script->Add(f);
    Frames(static_cast<int>(c.frames.size()) + 1);
    EXPECT_EQ(clicks, c.expected) << c.what;
  }
}

TEST_F(InterfacePointerClicksTest, TheEventSystemsThresholdSetsTheSlop) {
  // With a threshold of 30, moving 20 pixels and lifting there, still on the button, remains a
  // tap.
  world->CreateObject("Events")->AddComponent<EventSystem>()->pixelDragThreshold = 30;
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Moved, {420, 300})}, {At(TouchPhase::Ended, {420, 300})}}), 1);
}

TEST_F(InterfacePointerClicksTest, ACoveringElementOrAnInactiveButtonTakesTheClickAway) {
  // Added to the canvas after the button, so it is drawn over it and takes the hits over the whole
  // screen.
  auto* cover = world->CreateObject("Cover", &canvasObject->transform());
  cover->AddComponent<RectTransform>()->sizeDelta = {800, 600};
  cover->AddComponent<Image>();
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 0) << "drawn over the button";
  cover->SetActive(false);
  button->interactable = false;
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 0) << "not interactable";
  button->interactable = true;
  script->Add({At(TouchPhase::Began, {400, 300})});
  Frame();
  // Hidden between press and lift: the press was accepted, but the lift must find no active button
  // to click.
  button->gameObject()->SetActive(false);
  script->Add({At(TouchPhase::Ended, {400, 300})});
  Frames(2);
  EXPECT_EQ(clicks, 0) << "hidden while pressed";
  button->gameObject()->SetActive(true);
  // An ordinary tap works again, so none of the refused presses left anything behind. The count of
  // 1 also covers the runs before it.
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 1);
}

// A click on the debug options panel also advanced the dialogue under it: the panel drawn over
// everything covers the interface's buttons, and only where it lies.
TEST_F(InterfacePointerClicksTest, APressOnTheOverlayPanelDoesNotReachTheButtonUnderIt) {
  // Covers everything left of x 420, and so only part of the button, which reaches from 350 to
  // 450. The same button can then be pressed both under the panel and beside it.
  PointerOverInterface::SetOverlayQuery([](Vector2 at) { return at.x < 420; });
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 0) << "under the panel";
  script->Add({At(TouchPhase::Began, {400, 300})});
  Frame();
  // Asked while finger 0 is still down, so the answer is about a press the panel has taken.
  EXPECT_TRUE(PointerOverInterface::IsOver(0)) << "the board hears nothing either";
  script->Add({At(TouchPhase::Ended, {400, 300})});
  Frames(2);
  EXPECT_EQ(Run({{At(TouchPhase::Began, {440, 300})}, {At(TouchPhase::Ended, {440, 300})}}), 1) << "beside the panel";
  // With the query gone, the place at x 400 that was refused above clicks again, which brings the
  // total to 2.
  PointerOverInterface::SetOverlayQuery(nullptr);
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 2) << "panel closed";
}

// The canvas drawn on top takes the press, by the layer table, not by which canvas came last.
TEST_F(InterfacePointerClicksTest, TheCanvasOnTheHigherLayerTakesThePressWhicheverCameLast) {
  // The button's canvas is older than the HUD's, so if creation order decided, the bar would take
  // the press.
  canvasObject->GetComponent<Canvas>()->sortingLayerName = "Modal";
  auto* hud = world->CreateObject("HUD");
  auto* hudCanvas = hud->AddComponent<Canvas>();
  hudCanvas->sortingLayerName = "HUD";
  auto* bar = world->CreateObject("Bar", &hud->transform());
  // The bar fills the screen, so each press in this test hits both canvases and only their order
  // decides.
  bar->AddComponent<RectTransform>()->sizeDelta = {800, 600};
  bar->AddComponent<Image>();
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 1) << "the HUD lies below";
  // The layer is changed on a living canvas and must count for the next press. The total stays at
  // 1 because the bar now takes it.
  hudCanvas->sortingLayerName = "Loading";
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 1) << "a loading screen covers it";
  hudCanvas->sortingLayerName = "Modal";
  // On equal layers the sorting order decides, and -1 puts the bar below again.
  hudCanvas->sortingOrder = -1;
  EXPECT_EQ(Run({{At(TouchPhase::Began, {400, 300})}, {At(TouchPhase::Ended, {400, 300})}}), 2) << "a lower order on the same layer";
}

TEST_F(InterfacePointerClicksTest, AButtonDestroyedWhilePressedIsForgotten) {
  script->Add({At(TouchPhase::Began, {400, 300})});
  Frame();
  // The object goes away at once, while the finger that pressed it is still down. The lift must
  // cope with a button that no longer exists and count nothing.
  world->DestroyImmediate(button->gameObject());
  script->Add({At(TouchPhase::Ended, {400, 300})});
  Frames(2);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
