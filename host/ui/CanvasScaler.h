// How a screen-overlay canvas on the same object scales with the window: at a constant pixel size
// (canvas units are pixels), or from a reference resolution (the layout is authored for it).
//
// Scaling with the screen size keeps everything inside: the scale factor is the smaller of the
// window's width over the reference width and its height over the reference height (the "expand"
// match), so the canvas is never smaller than the reference in either direction; the spare room
// goes to whichever side the window is longer in, where edge-anchored elements follow the edges.
// Text sizes are canvas units and are drawn scaled too.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
inline constexpr EnumNames<ScaleMode, 2> ScaleModeNames{{{
    {ScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}}}};
constexpr const auto& EnumNamesOf(ScaleMode) { return ScaleModeNames; }
inline bool EnumFromText(std::string_view text, ScaleMode& out) { return ScaleModeNames.FromText(text, out); }

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};

  // Screen pixels per canvas unit for a window of that size.
  float ScaleFactor(Vector2 screenSize) const;

  static void Describe(ComponentSchema<CanvasScaler>& s);
};

}  // namespace Host
