#include "host/imgui/ImmediateGui.h"

#include "host/core/Event.h"
#include "host/core/Statics.h"
#include "host/loop/World.h"

namespace Host {

namespace {

struct State {
  Event<> drawers;
  std::vector<ImmediateGui::Item> drawing;
  std::vector<ImmediateGui::Item> drawn;
  std::string pendingClick;
  bool clickPending = false;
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

}  // namespace

void ImmediateGui::AttachTo(World& world) {
  if (S().attached == &world) return;
  S().attached = &world;
  world.AddPhaseHook(FramePhase::Render, Action(&ImmediateGui::Pass));
}

void ImmediateGui::AddDrawer(const Action& drawer) { S().drawers.AddListener(drawer); }
void ImmediateGui::RemoveDrawer(const Action& drawer) { S().drawers.RemoveListener(drawer); }

void ImmediateGui::Pass() {
  auto& s = S();
  s.drawing.clear();
  s.drawers.Invoke();
  // A click nobody drew a button for is dropped, like a tap on empty screen.
  s.clickPending = false;
  s.pendingClick.clear();
  s.drawn.swap(s.drawing);
}

void ImmediateGui::Box(Rect rect, const std::string& text) { Record(ItemKind::Box, rect, text); }
void ImmediateGui::Label(Rect rect, const std::string& text) { Record(ItemKind::Label, rect, text); }

bool ImmediateGui::Button(Rect rect, const std::string& text, Color color) {
  Record(ItemKind::Button, rect, text, color);
  auto& s = S();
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
  S().pendingClick = text;
  S().clickPending = true;
  return FindButton(text) != nullptr;
}

}  // namespace Host
