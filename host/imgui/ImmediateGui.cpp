/*
 * Runs developer screens in passes: drawers append items to one list, which is swapped in as the
 * finished record when the pass ends. Pointer hits and queries read only the finished record, so a
 * tap found in the input phase, or a label queued by Click, waits for the matching Button call in
 * the next pass. A click still waiting after the drawers have run is dropped. Both lists and the
 * waiting clicks sit in one state object shared by the static methods.
 */
#include "host/imgui/ImmediateGui.h"

#include "host/core/Event.h"
#include "host/core/Statics.h"
#include "host/input/Input.h"
#include "host/input/PointerTaps.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/ui/InterfacePointerClicks.h"

namespace Host {

namespace {

struct State {
  Event<> drawers;
  std::vector<ImmediateGui::Item> drawing;
  std::vector<ImmediateGui::Item> drawn;
  std::string pendingClick;
  bool clickPending = false;
  // A pointer click goes to the button drawn at the same place in the next pass (the n-th button of
  // the pass, so two buttons of one label stay apart).
  int pendingButton = -1;
  int buttonsThisPass = 0;
  PointerTaps<int> taps;  // of buttons by their index in the last pass's record
  World* attached = nullptr;
};

State& S() {
  static State state;
  static StaticReset reset([] { state = State{}; });
  return state;
}

void Record(ImmediateGui::ItemKind kind, Rect rect, const std::string& text, Color color = Color(1, 1, 1, 1)) {
  S().drawing.push_back({kind, rect, text, color});
}

// The ordinal among the buttons of the last pass of the item at `index`.
int ButtonOrdinal(int index) {
  // With a box, a button, a label and a button recorded, index 3 gives 1: the button at index 1 is
  // counted, the item itself is not.
  int n = 0;
  for (int i = 0; i < index; ++i)
    if (S().drawn[static_cast<std::size_t>(i)].kind == ImmediateGui::ItemKind::Button) ++n;
  return n;
}

void RoutePointers() {
  S().taps.Route(
      Input::touches(), InterfacePointerClicks::ClickSlop(),
      [](Vector2 at) -> std::optional<int> {
        const int button = ImmediateGui::ButtonAt(at.x, at.y);
        return button >= 0 ? std::optional<int>(button) : std::nullopt;
      },
      [](int button, Vector2 at) {
        // PointerTaps checks only how far the finger moved, and a short slide can still leave the
        // button, so the lift is tested against the record again.
        if (ImmediateGui::ButtonAt(at.x, at.y) == button) S().pendingButton = ButtonOrdinal(button);
      });
}

}  // namespace

void ImmediateGui::AttachTo(World& world) {
  // Hooking the same world a second time would run every drawer twice a frame.
  if (S().attached == &world) return;
  S().attached = &world;
  world.AddPhaseHook(FramePhase::Input, Action(&RoutePointers));
  world.AddPhaseHook(FramePhase::Render, Action(&ImmediateGui::Pass));
}

// A scroll view at (100, 50) holding a button at (10, 20) puts that button's corner at (110, 70);
// on a screen 720 high, a point with y 640 has top 80.
int ImmediateGui::ButtonAt(float x, float y) {
  // Back to the panel's own coordinates: from the top left, y down.
  const float top = static_cast<float>(Screen::height()) - y;
  const auto& drawn = S().drawn;
  // The base origin is never popped, so back() stays valid even after an unmatched EndScrollView.
  std::vector<Vector2> origins{{0, 0}};
  int hit = -1;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Item& item = drawn[i];
    const Vector2 o = origins.back();
    if (item.kind == ItemKind::BeginScrollView) origins.push_back({o.x + item.rect.x, o.y + item.rect.y});
    else if (item.kind == ItemKind::EndScrollView && origins.size() > 1) origins.pop_back();
    else if (item.kind == ItemKind::Button && x >= o.x + item.rect.x && x < o.x + item.rect.x + item.rect.width &&
             top >= o.y + item.rect.y && top < o.y + item.rect.y + item.rect.height)
      hit = static_cast<int>(i);
  }
  return hit;
}

void ImmediateGui::AddDrawer(const Action& drawer) { S().drawers.AddListener(drawer); }
void ImmediateGui::RemoveDrawer(const Action& drawer) { S().drawers.RemoveListener(drawer); }

void ImmediateGui::Pass() {
  auto& s = S();
  s.drawing.clear();
  s.buttonsThisPass = 0;
  s.drawers.Invoke();
  // A click nobody drew a button for is dropped, like a tap on empty screen.
  s.clickPending = false;
  s.pendingClick.clear();
  s.pendingButton = -1;
  // Until this swap, drawers still see the previous pass's record. Pointers from FindButton follow
  // their items into `drawing` and end with the next pass's clear.
  s.drawn.swap(s.drawing);
}

void ImmediateGui::Box(Rect rect, const std::string& text) { Record(ItemKind::Box, rect, text); }
void ImmediateGui::Label(Rect rect, const std::string& text, Color color) { Record(ItemKind::Label, rect, text, color); }

bool ImmediateGui::Button(Rect rect, const std::string& text, Color color) {
  Record(ItemKind::Button, rect, text, color);
  auto& s = S();
  const int ordinal = s.buttonsThisPass++;
  if (s.pendingButton >= 0 && s.pendingButton == ordinal) {
    s.pendingButton = -1;
    return true;
  }
  if (s.clickPending && s.pendingClick == text) {
    s.clickPending = false;
    return true;
  }
  return false;
}

void ImmediateGui::BeginScrollView(Rect rect) { Record(ItemKind::BeginScrollView, rect, ""); }
void ImmediateGui::EndScrollView() { Record(ItemKind::EndScrollView, Rect(), ""); }

const std::vector<ImmediateGui::Item>& ImmediateGui::Drawn() { return S().drawn; }

std::vector<std::string> ImmediateGui::ButtonLabels() {
  std::vector<std::string> labels;
  for (const auto& item : S().drawn)
    if (item.kind == ItemKind::Button) labels.push_back(item.text);
  return labels;
}

const ImmediateGui::Item* ImmediateGui::FindButton(const std::string& text) {
  for (const auto& item : S().drawn)
    if (item.kind == ItemKind::Button && item.text == text) return &item;
  return nullptr;
}

bool ImmediateGui::Click(const std::string& text) {
  // Queued even when the result is false, so a button that first appears in the next pass still
  // gets it; a second call before then replaces the first.
  S().pendingClick = text;
  S().clickPending = true;
  return FindButton(text) != nullptr;
}

}  // namespace Host
