// The interface toolkit of the menus: animated elements and buttons, slider, toggle, scroll view,
// the application's quit request and the platform query.
#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/input/Device.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/UIButton.h"
#include "support/QueuedTouchSource.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

Touch At(TouchPhase phase, Vector2 at, int finger = 0) { return Touch{finger, at, {}, phase}; }

class InterfaceControlsTest : public Testing::WorldFixture {
 protected:
  // The screen size is set before the canvas exists, so the coordinates in the tests hold from the
  // first frame. The touch script is created by its initialiser and is ready when it becomes the
  // input source here.
  InterfaceControlsTest() {
    Screen::SetSize(800, 600);
    canvas = world->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Input::SetSource(script);
  }

  // A rectangle of the given size in the middle of the screen, with an image to be hit.
  GameObject* Box(const char* name, Vector2 size, GameObject* parent = nullptr) {
    // Without a parent the box goes directly under the canvas.
    auto* go = world->CreateObject(name, &(parent ? parent : canvas)->transform());
    go->AddComponent<RectTransform>()->sizeDelta = size;
    go->AddComponent<Image>();
    return go;
  }

  std::shared_ptr<Testing::QueuedTouchSource> script = std::make_shared<Testing::QueuedTouchSource>();
  GameObject* canvas = nullptr;
};

TEST_F(InterfaceControlsTest, AnimatedElementFlipsVisibleAtTheCallAndEndsInactiveAfterItsDuration) {
  for (UIAnimation kind : {UIAnimation::Fade, UIAnimation::Slide, UIAnimation::Scale, UIAnimation::None}) {
    SCOPED_TRACE(ToText(kind));
    auto* go = Box("Panel", {100, 100});
    auto* element = go->AddComponent<AnimatedElement>();
    element->animation = kind;
    element->duration = 0.5f;
    Frames(1);
    // Read after one frame and before any animation, so it is the place the element has to come
    // back to.
    const Vector3 rest = go->transform().localPosition;
    EXPECT_TRUE(element->IsVisible());
    // IsVisible tells what was last asked for and flips at the call. The object itself stays
    // active until the animation is over.
    element->Hide();
    EXPECT_FALSE(element->IsVisible());
    // Without an animation the set duration of 0.5 does not count.
    EXPECT_EQ(element->AnimationDuration(), kind == UIAnimation::None ? 0.0f : 0.5f);
    if (kind != UIAnimation::None) {
      Frames(15);  // a quarter second: still on its way out
      EXPECT_TRUE(go->activeSelf());
      EXPECT_GT(element->Progress(), 0.0f);
      EXPECT_LT(element->Progress(), 1.0f);
    }
    // With the 15 frames before, this makes 35, about 0.58 s and so past the 0.5 s duration. The
    // None case skipped those and needs only this wait.
    Frames(20);
    EXPECT_FALSE(go->activeSelf());
    element->Show();
    EXPECT_TRUE(element->IsVisible());
    // The object must be active again at once, since the way in is played on it.
    EXPECT_TRUE(go->activeSelf());
    Frames(35);
    EXPECT_FLOAT_EQ(element->Progress(), 1.0f);
    // A slide or a scale has to end exactly at rest; an error left here would add up with each
    // hide and show.
    EXPECT_FLOAT_EQ(go->transform().localPosition.y, rest.y);
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1.0f);
    // Not every kind of animation needs a group, but where there is one it must be fully opaque
    // again.
    if (auto* group = go->GetComponent<CanvasGroup>()) {
      EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    }
    element->HideInstantly();
    EXPECT_FALSE(go->activeSelf());
    // Removed at once, so the next kind starts with a panel of its own.
    world->DestroyImmediate(go);
  }
}

TEST_F(InterfaceControlsTest, ElementAuthoredInactiveFadesInWhenFirstShown) {
  auto* go = Box("Button", {100, 40});
  go->SetActive(false);  // as a scene authors a button that appears later: it has not woken yet
  auto* element = go->AddComponent<AnimatedElement>();
  element->duration = 0.2f;
  // The element is shown before any frame has run on it, so Show has to activate the object and
  // still start a proper fade from there.
  element->Show();
  // About 0.33 s, longer than the 0.2 s fade.
  Frames(20);
  ASSERT_NE(go->GetComponent<CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->alpha, 1.0f) << "not left transparent";
  EXPECT_TRUE(element->IsVisible());
}

TEST_F(InterfaceControlsTest, ElementThatStaysActiveWhenHiddenKeepsItsRoutinesAndLetsTouchesThrough) {
  auto* go = Box("Column", {100, 100});
  auto* element = go->AddComponent<AnimatedElement>();
  element->animation = UIAnimation::Slide;
  // The object cannot be switched off then, so hiding has to work through its group: alpha 0 and
  // no raycasts.
  element->deactivateWhenHidden = false;
  int steps = 0;
  Frames(1);
  // The counter is passed as a parameter, not captured. A coroutine keeps its parameters in its
  // own frame, while captures live in the lambda object, a temporary that is gone after this
  // statement.
  go->GetComponent<Image>()->StartCoroutine([](int& n) -> Routine {
    for (;;) {
      ++n;
      co_yield nullptr;
    }
  }(steps));
  element->Hide();
  Frames(30);
  EXPECT_TRUE(go->activeInHierarchy());
  // A routine stops with an inactive object, so one step for each of the 30 frames shows that the
  // object stayed active throughout.
  EXPECT_GE(steps, 30);
  auto* group = go->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts);
  // Touches and alpha are back right after the call, with no frame in between.
  element->Show();
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(InterfaceControlsTest, AnimatedButtonEnablesAndDisablesItsButton) {
  auto* go = Box("Button", {100, 40});
  auto* button = go->AddComponent<UIButton>();
  auto* animated = go->AddComponent<AnimatedButton>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  animated->DisableButton();
  EXPECT_FALSE(animated->IsInteractable());
  // Press returns whether the click was accepted. A refused one does not reach the listener, which
  // is why only one click is counted at the end.
  EXPECT_FALSE(button->Press());
  animated->EnableButton();
  EXPECT_TRUE(animated->IsInteractable());
  EXPECT_TRUE(button->Press());
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceControlsTest, SliderFollowsTheFingerAndReportsEachChangeOnce) {
  auto* go = Box("Slider", {200, 20});  // x 300..500
  auto* slider = go->AddComponent<Slider>();
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  Frames(1);
  // Changes the value without a report, so the single entry in changes below comes from the
  // SetValue that follows.
  slider->SetValueWithoutNotify(0.25f);
  slider->SetValue(2.0f);  // clamped
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  slider->SetValue(1.0f);  // no change, no report
  ASSERT_EQ(changes.size(), 1u);

  changes.clear();
  // The value is (x - 300) / 200. Pressing at 300 gives 0, a change from the 1 set above. Then 400
  // gives 0.5, and the same place again reports nothing.
  script->Add({At(TouchPhase::Began, {300, 300})});
  script->Add({At(TouchPhase::Moved, {400, 300})});
  script->Add({At(TouchPhase::Moved, {400, 300})});
  script->Add({At(TouchPhase::Moved, {700, 300})});  // past the end: clamped to the maximum
  // The lift also sets a value: (450 - 300) / 200 = 0.75.
  script->Add({At(TouchPhase::Ended, {450, 300})});
  Frames(6);
  EXPECT_EQ(changes, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.75f}));
  EXPECT_FALSE(slider->IsDragging());

  // Not interactable, or a finger that starts beside it: no change.
  changes.clear();
  slider->interactable = false;
  script->Add({At(TouchPhase::Began, {350, 300})});
  script->Add({At(TouchPhase::Ended, {350, 300})});
  slider->interactable = true;
  script->Add({At(TouchPhase::Began, {350, 100})});
  script->Add({At(TouchPhase::Moved, {350, 300})});
  script->Add({At(TouchPhase::Ended, {350, 300})});
  // The queued touches are read only as frames run, so what counts is the setting during the
  // frames. The first two play the press on the slider while it is switched off.
  slider->interactable = false;
  Frames(2);
  slider->interactable = true;
  // Now the slider is on, but the finger went down at y 100, well below it. Moving onto the slider
  // later does not make that a drag.
  Frames(4);
  EXPECT_TRUE(changes.empty());
}

TEST_F(InterfaceControlsTest, ToggleFlipsOnAClickOnlyWhileInteractable) {
  auto* go = Box("Toggle", {40, 40});
  go->AddComponent<UIButton>();
  auto* mark = Box("Checkmark", {30, 30}, go);
  auto* toggle = go->AddComponent<Toggle>();
  toggle->checkmark = Handle<GameObject>(mark);
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Frames(1);
  // The toggle starts off and has hidden its checkmark by the first frame.
  EXPECT_FALSE(mark->activeSelf());
  script->Add({At(TouchPhase::Began, {400, 300})});
  script->Add({At(TouchPhase::Ended, {400, 300})});
  Frames(3);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->activeSelf());
  toggle->interactable = false;
  // Refused while not interactable, so nothing flips or reports. The call after it does change the
  // state, but silently, and the list keeps its one entry.
  toggle->Press();
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(InterfaceControlsTest, ScrollRectPlacesItsContentAndFollowsADrag) {
  auto* view = Box("View", {200, 100});  // y 250..350
  auto* content = world->CreateObject("Content", &view->transform());
  auto* rect = content->AddComponent<RectTransform>();
  // Anchored along the view's top edge with the pivot at its own top, the content is as wide as
  // the view, and its anchored y is the distance it has been scrolled.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {0, 500};
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = Handle<RectTransform>(rect);
  Frames(1);
  // The content's 500 less the view's 100.
  EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 400.0f);
  // Position 1 is the top and 0 the bottom, so 0.5 moves the content up by (1 - 0.5) * 400 = 200.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 200.0f);
  // Out of range, so it is held at the bottom.
  scroll->SetVerticalNormalizedPosition(-1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  scroll->SetVerticalNormalizedPosition(1);
  // A finger moving up by 100 pixels shows a quarter further down.
  script->Add({At(TouchPhase::Began, {400, 260})});
  script->Add({At(TouchPhase::Moved, {400, 310})});
  // The lift moves the content too: its last 50 pixels belong to the 100. 100 / 400 = 0.25, taken
  // from the 1 at the top, leaves 0.75.
  script->Add({At(TouchPhase::Ended, {400, 360})});
  Frames(4);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
}

TEST_F(InterfaceControlsTest, QuitRequestedInsideAFrameTakesEffectAfterIt) {
  auto* go = world->CreateObject("Quitter");
  auto* button = go->AddComponent<UIButton>();
  bool sawObjectAfterRequest = false;
  button->onClick.AddListener([&] {
    world->RequestQuit();
    // Read right after the request, inside the same callback: the world must not be quitting yet,
    // and the object must still be active.
    sawObjectAfterRequest = !world->IsQuitting() && go->activeInHierarchy();
  });
  Frames(1);
  script->Add({});
  // Queued work runs within the next frame, so the request comes from the middle of that frame and
  // not from between two. Until then nothing has been asked.
  world->QueuePending([&] { button->Press(); });
  EXPECT_FALSE(world->IsQuitRequested());
  Frames(1);
  EXPECT_TRUE(sawObjectAfterRequest);
  EXPECT_TRUE(world->IsQuitting());
}

TEST(RuntimePlatformTest, OurBuildsReportTheDesktopAndTestsMayPlayAPhone) {
  // Checked before the platform is changed below, so this is the default.
  EXPECT_EQ(Device::platform(), RuntimePlatform::Desktop);
  EXPECT_STREQ(ToText(Device::platform()), "Desktop");
  Device::SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(Device::platform(), RuntimePlatform::Android);
  RuntimePlatform parsed;
  // The text must be the full name as the enum writes it; the short lower-case form below is
  // refused.
  ASSERT_TRUE(EnumFromText("IPhonePlayer", parsed));
  EXPECT_EQ(parsed, RuntimePlatform::IPhonePlayer);
  EXPECT_FALSE(EnumFromText("iphone", parsed));
}

}  // namespace
