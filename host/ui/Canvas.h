// The root of an interface: how it is placed (over the screen, before a camera, in the world) and in
// which order canvases draw (higher sortingOrder on top).
//
// A screen-overlay canvas covers the screen: its rectangle is the screen size with its centre at
// (width / 2, height / 2), so canvas units are pixels (Host::Screen gives the size). The first canvas
// to wake installs the pointer-over-interface test the touch layer asks.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

class Camera;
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
  int sortingOrder = 0;
  float planeDistance = 100;

  // The camera that converts screen points for this canvas: none for an overlay canvas.
  const Camera* ConversionCamera() const;

  static Vector2 ScreenSize();

  void Awake() override;
  void LateUpdate() override;
  // Places an overlay canvas over the screen (runs on wake and every frame).
  void FitScreen();

  static void Describe(ComponentSchema<Canvas>& s);
};

}  // namespace Host
