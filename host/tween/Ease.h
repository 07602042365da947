// The tween engine's ease curves: each maps the elapsed fraction 0..1 of a pass to a progress 0..1.
#pragma once

#include <string_view>

namespace Host {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
};

// Progress of the curve at fraction t (clamped to 0..1); every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

const char* ToText(Ease ease);
// Scene data names an ease by its name ("InQuad"); false for an unknown name.
bool EnumFromText(std::string_view text, Ease& out);

}  // namespace Host
