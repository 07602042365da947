// Interface model: rectangles, canvas, group alpha, labels' preferred sizes, buttons, pointer test.
#include <gtest/gtest.h>

#include <functional>

#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/input/Screen.h"
#include "host/input/TouchSource.h"
#include "host/tween/Tweens.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/UIButton.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/Text.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

// Gives each test an 800 x 600 canvas and a helper that puts elements on it. The canvas pointers
// are borrowed from the world, which made the objects.
class UiTest : public Testing::WorldFixture {
 protected:
  UiTest() {
    Screen::SetSize(800, 600);
    canvasObject = world->CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }

  // Makes an object with a rectangle and one component T, and returns that component. `at` is
  // measured from the parent's centre, so {0, 0} lies at (400, 300) on the screen. Without a
  // parent the element goes straight onto the canvas.
  template <class T>
  T* Element(const char* name, Vector2 size, Vector2 at, Transform* parent = nullptr) {
    auto* go = world->CreateObject(name, parent ? parent : &canvasObject->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return go->AddComponent<T>();
  }

  GameObject* canvasObject;
  Canvas* canvas;
};

TEST_F(UiTest, OverlayCanvasCoversTheScreenInPixels) {
  auto* rect = canvasObject->GetComponent<RectTransform>();
  // The fixture adds only a Canvas, so the rectangle must have come with it.
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->size(), Vector2(800, 600));
  auto* image = Element<Image>("I", {100, 50}, {0, 0});
  const auto corners = image->rectTransform()->GetWorldCorners();
  // The centre (400, 300) less half the size, 50 and 25.
  EXPECT_EQ(corners[0], Vector3(350, 275, 0));
  EXPECT_EQ(corners[2], Vector3(450, 325, 0));
}

TEST_F(UiTest, AnchorsStretchAndSizesKeepThem) {
  auto* go = world->CreateObject("Stretch", &canvasObject->transform());
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0.5f};
  rect->sizeDelta = {-20, 0};
  rect->SetAnchoredPosition({0, 0});
  // The anchors span 800 x 300, the full width and half the height. sizeDelta is added to that
  // span: 800 - 20 = 780.
  EXPECT_EQ(rect->size(), Vector2(780, 300));
  rect->SetSize({100, 40});
  // SetSize leaves the anchors alone and works out the difference to their span: 100 - 800 = -700
  // and 40 - 300 = -260.
  EXPECT_EQ(rect->sizeDelta, Vector2(-700, -260));
  EXPECT_EQ(rect->size(), Vector2(100, 40));
  rect->SetAnchoredPosition({5, 6});
  EXPECT_EQ(rect->anchoredPosition(), Vector2(5, 6));
}

TEST_F(UiTest, ScreenPointToLocalPointOnAnOverlayCanvas) {
  auto* image = Element<Image>("I", {100, 100}, {100, 0});
  Vector2 local;
  // An overlay canvas needs no camera, hence the null. The image's centre is at (500, 300), so the
  // point lies 10 right of it and 10 above.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*image->rectTransform(), {510, 310}, nullptr, local));
  EXPECT_EQ(local, Vector2(10, 10));
}

TEST_F(UiTest, GroupAlphaMultipliesDownTheTree) {
  auto* outer = Element<CanvasGroup>("Outer", {10, 10}, {0, 0});
  outer->alpha = 0.5f;
  auto* inner = Element<CanvasGroup>("Inner", {10, 10}, {0, 0}, &outer->transform());
  inner->alpha = 0.5f;
  auto* image = Element<Image>("I", {10, 10}, {0, 0}, &inner->transform());
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*image), 0.25f);
  // The outer group's 0.5 no longer counts, which leaves the inner group's own 0.5.
  inner->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*image), 0.5f);
  Tweens::Fade(*inner, 0, 0.5f);
  // Half a second is 30 frames at 60 a second. One more makes sure that the fade has ended.
  Frames(31);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*image), 0);
}

TEST_F(UiTest, LabelPreferredSizesWrapToTheRectangle) {
  struct Case {
    const char* text;
    float width;
    HorizontalWrapMode wrap;
    float preferredWidth;
    float lines;
  };
  // fontSize 10: characters 5 wide, lines 12 high.
  const Case cases[] = {
      {"", 100, HorizontalWrapMode::Wrap, 0, 0},
      {"hello world", 100, HorizontalWrapMode::Wrap, 55, 1},
      {"hello world", 40, HorizontalWrapMode::Wrap, 55, 2},
      {"hello world", 40, HorizontalWrapMode::Overflow, 55, 1},
      {"ab\nabcd", 100, HorizontalWrapMode::Wrap, 20, 2},
  };
  for (const auto& c : cases) {
    auto* label = Element<Text>("L", {c.width, 10}, {0, 0});
    label->fontSize = 10;
    label->text = c.text;
    label->horizontalOverflow = c.wrap;
    // The preferred width is that of the longest line before wrapping, so "hello world" stays 11 x
    // 5 = 55 even in a box of 40.
    EXPECT_FLOAT_EQ(label->preferredWidth(), c.preferredWidth) << c.text;
    // In a box of 40 the 55 wide text wraps into two lines, 24 high, but with Overflow it stays on
    // one. An empty text has no height at all.
    EXPECT_FLOAT_EQ(label->preferredHeight(), c.lines * 12) << c.text;
  }
}

TEST_F(UiTest, ButtonClicksOnlyWhileInteractable) {
  auto* button = Element<UIButton>("B", {10, 10}, {0, 0});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(button->Press());
  button->interactable = false;
  EXPECT_FALSE(button->Press());
  button->interactable = true;
  // The button's own flag is on again here, so it is the group on a parent that refuses the press.
  canvasObject->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_FALSE(button->Press());
  // Only the first press reached the listener; the refused ones did not call it.
  EXPECT_EQ(clicks, 1);
}

// One finger (id 0) held wherever the test puts it.
class OneFinger : public TouchSource {
 public:
  Vector2 at{400, 300};
  // Reports the finger as down in every frame, so a test moves it by changing `at` and running a
  // frame.
  InputFrame Sample(std::int64_t, double) override {
    InputFrame frame;
    Touch touch;
    touch.fingerId = 0;
    touch.position = at;
    frame.touches.push_back(touch);
    return frame;
  }
};

TEST_F(UiTest, PointerOverInterfaceFollowsTargetsGroupsAndActivity) {
  auto* image = Element<Image>("I", {100, 100}, {0, 0});
  auto finger = std::make_shared<OneFinger>();
  Input::SetSource(finger);
  // The frame has to run between moving the finger and asking, because the new position is only
  // sampled then.
  auto over = [&](Vector2 at) {
    finger->at = at;
    Frame();
    return PointerOverInterface::IsOver(0);
  };
  ASSERT_TRUE(PointerOverInterface::IsAvailable()) << "the canvas installed the test";
  EXPECT_TRUE(over({400, 300}));
  EXPECT_FALSE(PointerOverInterface::IsOver(1)) << "a finger that is not down";
  // Only the bare canvas lies here, and it is no target itself.
  EXPECT_FALSE(over({10, 10}));
  image->raycastTarget = false;
  EXPECT_FALSE(over({400, 300}));
  image->raycastTarget = true;
  // The group sits on the image's own object, so a group acts on its own object and not just on
  // children.
  image->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(over({400, 300}));
  image->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  image->gameObject()->SetActive(false);
  EXPECT_FALSE(over({400, 300}));
  image->gameObject()->SetActive(true);
  EXPECT_TRUE(over({400, 300}));
  EXPECT_EQ(InterfaceRaycaster::RaycastTop({400, 300}), image);
}

// The tutorial's mound callout could not be pressed: the clue panel above it, hidden, still took the
// presses. A panel over a button, hidden each way the game hides one; the press reaches the button.
TEST_F(UiTest, AHiddenPanelOverAButtonLetsItsPressThrough) {
  // `hide` gets the panel after it has been shown to cover the button. `panelTakesThePress` tells
  // which of the two should then be on top.
  struct Case {
    const char* hiding;
    std::function<void(GameObject& panel)> hide;
    bool panelTakesThePress;
  };
  auto animated = [](UIAnimation kind, bool deactivate) {
    // Captures by copy, because `kind` and `deactivate` are gone once the outer lambda returns.
    return [=](GameObject& panel) {
      auto* element = panel.AddComponent<AnimatedElement>();
      element->animation = kind;
      element->duration = 1;
      element->deactivateWhenHidden = deactivate;
      element->Hide();
    };
  };
  const Case cases[] = {
      {"shown", [](GameObject&) {}, true},
      {"inactive", [](GameObject& panel) { panel.SetActive(false); }, false},
      {"group lets pointers through", [](GameObject& panel) { panel.AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
      {"group fully transparent", [](GameObject& panel) { panel.AddComponent<CanvasGroup>()->alpha = 0; }, false},
      {"group half transparent", [](GameObject& panel) { panel.AddComponent<CanvasGroup>()->alpha = 0.5f; }, true},
      {"fading out", animated(UIAnimation::Fade, true), false},
      {"sliding out", animated(UIAnimation::Slide, true), false},
      {"hidden and kept active", animated(UIAnimation::Scale, false), false},
      {"fading in", [](GameObject& panel) {
         auto* element = panel.AddComponent<AnimatedElement>();
         element->duration = 1;
         // Hidden at once first, so that Show has a way to go and the panel is still fading in
         // when it is tested.
         element->HideInstantly();
         element->Show();
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hiding);
    auto* button = Element<UIButton>("Button", {100, 100}, {0, 0});
    // The press is looked up among graphics, so the button needs an image to be found.
    button->gameObject()->AddComponent<Image>();
    auto* panel = Element<Image>("Panel", {300, 300}, {0, 0});
    // The child covers the panel and takes the press in its place. Hiding is applied to the panel
    // alone, so it must reach down to its children to pass.
    auto* background = Element<Image>("Background", {300, 300}, {0, 0}, &panel->transform());
    // Without this check a case could pass merely because the panel never covered the button.
    ASSERT_EQ(InterfaceRaycaster::RaycastTop({400, 300}), background);
    c.hide(*panel->gameObject());
    Frames(10);  // a sixth of the animation: still on its way
    const Graphic* top = InterfaceRaycaster::RaycastTop({400, 300});
    if (c.panelTakesThePress) {
      EXPECT_EQ(top, background);
    } else {
      EXPECT_EQ(top, button->GetComponent<Image>());
    }
    // Removed at once, or the elements of this case would still lie at the same spot in the next
    // one.
    world->DestroyImmediate(panel->gameObject());
    world->DestroyImmediate(button->gameObject());
  }
}

TEST_F(UiTest, AMaskHidesTheCutOffPartOfAChildFromPointers) {
  // A 100 x 100 viewport round the screen's centre (350..450, 250..350), and a child reaching 50
  // pixels above it (y 300..400).
  auto* viewport = Element<Image>("Viewport", {100, 100}, {0, 0});
  // The viewport is no target, so a hit can only be the child and a miss gives null.
  viewport->raycastTarget = false;
  auto* child = Element<Image>("Child", {100, 100}, {0, 50}, &viewport->transform());
  EXPECT_EQ(InterfaceRaycaster::RaycastTop({400, 380}), child) << "no mask yet";
  viewport->gameObject()->AddComponent<RectMask2D>();
  // y 380 is inside the child (300..400) but above the viewport's top at 350.
  EXPECT_EQ(InterfaceRaycaster::RaycastTop({400, 380}), nullptr) << "outside the viewport";
  EXPECT_EQ(InterfaceRaycaster::RaycastTop({400, 340}), child) << "the part inside";
  viewport->GetComponent<RectMask2D>()->SetEnabled(false);
  EXPECT_EQ(InterfaceRaycaster::RaycastTop({400, 380}), child) << "a disabled mask clips nothing";
}

}  // namespace
