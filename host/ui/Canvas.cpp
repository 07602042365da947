#include "host/ui/Canvas.h"

#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/input/Screen.h"
#include "host/loop/ProjectSettings.h"
#include "host/ui/InterfacePointerClicks.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace Host {

namespace {
constexpr const char* ModeNames[] = {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
}  // namespace

const char* ToText(RenderMode mode) { return ModeNames[static_cast<int>(mode)]; }

bool EnumFromText(std::string_view text, RenderMode& out) {
  for (int i = 0; i < 3; ++i)
    if (text == ModeNames[i]) {
      out = static_cast<RenderMode>(i);
      return true;
    }
  return false;
}

Vector2 Canvas::ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

const Camera* Canvas::ConversionCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return worldCamera.Get();
}

int Canvas::sortingLayerIndex() const {
  if (sortingLayerName.empty()) return static_cast<int>(ProjectSettings::SortingLayers().size());
  return ProjectSettings::SortingLayerIndex(sortingLayerName);
}

bool Canvas::IsSortingRoot() const {
  const Transform* parent = transform().parent();
  if (!parent) return true;
  if (overrideSorting) return true;
  return parent->gameObject()->GetComponentInParent<Canvas>() == nullptr;
}

bool Canvas::SetSortingLayer(const std::string& name) {
  if (!ProjectSettings::IsSortingLayer(name)) {
    Log::WarningFormat("Unknown sorting layer '{0}' on canvas {1}; keeping '{2}'.", name, gameObject()->name, sortingLayerName);
    return false;
  }
  sortingLayerName = name;
  return true;
}

void Canvas::Awake() {
  if (!sortingLayerName.empty() && !ProjectSettings::IsSortingLayer(sortingLayerName)) {
    Log::WarningFormat("Unknown sorting layer '{0}' on canvas {1}; drawing above every layer.", sortingLayerName, gameObject()->name);
    sortingLayerName.clear();
  }
  InterfaceRaycaster::Install();
  if (World* world = World::TryCurrent()) InterfacePointerClicks::InstallFor(*world);
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  FitScreen();
}

void Canvas::LateUpdate() { FitScreen(); }

void Canvas::FitScreen() {
  if (renderMode != RenderMode::ScreenSpaceOverlay) return;
  // Only a root canvas covers the screen; a nested canvas lays out like any element.
  if (transform().parent()) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Vector2 size = ScreenSize();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = size;
  transform().localPosition = {size.x / 2, size.y / 2, 0};
  transform().localScale = Vector3::one();
}

void Canvas::Describe(ComponentSchema<Canvas>& s) {
  s.Field("renderMode", &Canvas::renderMode);
  s.Field("worldCamera", &Canvas::worldCamera);
  s.Field("sortingLayerName", &Canvas::sortingLayerName);
  s.Field("sortingOrder", &Canvas::sortingOrder);
  s.Field("overrideSorting", &Canvas::overrideSorting);
  s.Field("planeDistance", &Canvas::planeDistance);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Canvas)
