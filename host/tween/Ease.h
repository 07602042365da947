// The tween engine's ease curves: each maps the elapsed fraction 0..1 of a pass to a progress 0..1.
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"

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
inline constexpr EnumNames<Ease, 25> EaseNames{{{
    {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"}, {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}}}};
constexpr const auto& EnumNamesOf(Ease) { return EaseNames; }

// Progress of the curve at fraction t (clamped to 0..1); every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

inline const char* ToText(Ease ease) { return EaseNames.NameOf(ease); }
// Scene data names an ease by its name ("InQuad"); false for an unknown name.
inline bool EnumFromText(std::string_view text, Ease& out) { return EaseNames.FromText(text, out); }

}  // namespace Host
