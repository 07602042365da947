// The root of an interface: how it is placed (over the screen, before a camera, in the world) and in
// which order canvases draw.
//
// Draw order: a canvas draws on a sorting layer of the project's one table (ProjectSettings::
// SortingLayers, assets/Project.json), among the world's renderers of that layer by sortingOrder
// (the world's renderers first where both are equal); pointers are taken in the same order, the top
// first (Host::CanvasOrder). A canvas that names no layer draws above every layer. A canvas nested in
// another draws with its parent's hierarchy unless it overrides the sorting: then it is a unit of its
// own, on its own layer and order, and its parent's walk leaves it out.
//
// A root screen-overlay canvas covers the screen: its centre is at (width / 2, height / 2) and its
// rectangle is the screen size in canvas units, which are pixels unless a CanvasScaler on the same
// object scales them (Host::Screen gives the size). When the size changes, every element below keeps
// its anchored place (RectTransform::FollowAnchors). The first canvas to wake installs the
// pointer-over-interface test the touch layer asks.
#pragma once

#include <string>
#include <string_view>

#include "host/core/EnumNames.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

class Camera;
class Transform;
template <class T>
class ComponentSchema;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
inline constexpr EnumNames<RenderMode, 3> RenderModeNames{{{
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"}}}};
constexpr const auto& EnumNamesOf(RenderMode) { return RenderModeNames; }
inline const char* ToText(RenderMode mode) { return RenderModeNames.NameOf(mode); }
inline bool EnumFromText(std::string_view text, RenderMode& out) { return RenderModeNames.FromText(text, out); }

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;
  std::string sortingLayerName;
  int sortingOrder = 0;
  bool overrideSorting = false;
  float planeDistance = 100;

  // The camera that converts screen points for this canvas: none for an overlay canvas.
  const Camera* ConversionCamera() const;

  static Vector2 ScreenSize();

  // The layer's place in the project's table; the table's size (above every layer) when none is named.
  int sortingLayerIndex() const;
  // Draws (and takes pointers) as a unit of its own: a root canvas, one under plain objects only, or a
  // nested one that overrides the sorting.
  bool IsSortingRoot() const;
  // Names outside the project's table log a warning and leave the layer unchanged.
  bool SetSortingLayer(const std::string& name);

  void Awake() override;
  void LateUpdate() override;
  // Places a root overlay canvas over the screen (runs on wake and every frame).
  void FitScreen();
  // Screen pixels per canvas unit of the root canvas above (or this one): texts are drawn that much
  // larger than their size in canvas units.
  float scaleFactor() const;

  static void Describe(ComponentSchema<Canvas>& s);

 private:
  bool IsScreenRoot() const;
  static void FollowAnchorsBelow(Transform& node);

  float scaleFactor_ = 1;
};

}  // namespace Host
