/*
 * Fits root overlay canvases to the window and answers where a canvas sorts. Awake checks the
 * layer name, installs the pointer handling, makes sure there is a RectTransform and does the
 * first fit; LateUpdate repeats the fit, so a window resize is picked up by comparing sizes.
 * FitScreen stores the scale in scaleFactor_, which canvases below read through scaleFactor().
 * Elements are told to follow their anchors only when the root rectangle has changed.
 */
#include "host/ui/Canvas.h"

#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/input/Screen.h"
#include "host/loop/ProjectSettings.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/InterfacePointerClicks.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace Host {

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
  // The search starts at the parent, since one from this object would find this canvas itself.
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
    // An empty name makes sortingLayerIndex return the table's size, one past the last layer.
    sortingLayerName.clear();
  }
  InterfaceRaycaster::Install();
  if (World* world = World::TryCurrent()) InterfacePointerClicks::InstallFor(*world);
  // FitScreen gives up without a RectTransform, so it is added before the first fit.
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
  // A scaled canvas's layout is authored for its reference resolution: its elements take note of
  // where they stand in it before the canvas takes the window's size, so each keeps its anchored place.
  const auto* scaler = GetComponent<CanvasScaler>();
  if (scaler && scaler->enabled() && IsScreenRoot()) {
    auto* rect = GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    // With both anchors on one point, sizeDelta is the rectangle's size itself.
    rect->sizeDelta = scaler->referenceResolution;
    FollowAnchorsBelow(transform());
  }
  FitScreen();
}

void Canvas::LateUpdate() { FitScreen(); }

float Canvas::scaleFactor() const {
  // The last canvas found on the way up wins, so the answer is the topmost one's scale, not a
  // product of nested scales. A canvas that FitScreen never fits keeps 1.
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const auto* above = t->gameObject()->GetComponent<Canvas>()) root = above;
  return root->scaleFactor_;
}

bool Canvas::IsScreenRoot() const { return renderMode == RenderMode::ScreenSpaceOverlay && !transform().parent(); }

void Canvas::FitScreen() {
  // Only a root canvas covers the screen; a nested canvas lays out like any element.
  if (!IsScreenRoot()) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  const Vector2 screen = ScreenSize();
  const auto* scaler = GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->enabled() ? scaler->ScaleFactor(screen) : 1.f;
  // For a 1920 x 1440 window and a 1280 x 720 reference the scale is min(1.5, 2) = 1.5, so the
  // canvas is 1280 x 960 units, centred at (960, 720).
  const Vector2 size{screen.x / scale, screen.y / scale};
  // Compared before the writes below, which would hide the change. In an unchanged window this
  // stays false and saves the walk over the whole hierarchy.
  const bool resized = rect->sizeDelta.x != size.x || rect->sizeDelta.y != size.y || rect->anchorMin.x != 0.5f ||
                       rect->anchorMin.y != 0.5f || rect->anchorMax.x != 0.5f || rect->anchorMax.y != 0.5f;
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = size;
  transform().localPosition = {screen.x / 2, screen.y / 2, 0};
  transform().localScale = {scale, scale, 1};
  scaleFactor_ = scale;
  if (resized) FollowAnchorsBelow(transform());
}

void Canvas::FollowAnchorsBelow(Transform& node) {
  for (Transform* child : node.children()) {
    // A parent is updated before its children, whose places depend on its rectangle. Objects
    // without a RectTransform are passed through, so elements below them are still reached.
    if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) rect->FollowAnchors();
    FollowAnchorsBelow(*child);
  }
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
