// A set of layers (ProjectSettings' layer table) as a bit mask: bit n is layer n.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "host/loop/ProjectSettings.h"

namespace Host {

struct LayerMask {
  int value = -1;  // every layer

  static constexpr LayerMask Everything() { return LayerMask{-1}; }
  static constexpr LayerMask Nothing() { return LayerMask{0}; }
  static LayerMask FromNames(std::initializer_list<std::string_view> names) {
    return LayerMask{ProjectSettings::GetMask(names)};
  }
  static int NameToLayer(std::string_view name) { return ProjectSettings::NameToLayer(name); }

  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
  bool operator==(const LayerMask&) const = default;
};

// JSON: a number (the bits) or a list of layer names.
inline void from_json(const nlohmann::json& j, LayerMask& mask) {
  if (j.is_number_integer()) {
    mask.value = j.get<int>();
    return;
  }
  mask.value = 0;
  for (const auto& name : j) {
    const int layer = ProjectSettings::NameToLayer(name.get<std::string>());
    if (layer < 0) throw std::invalid_argument("unknown layer '" + name.get<std::string>() + "'");
    mask.value |= 1 << layer;
  }
}
inline void to_json(nlohmann::json& j, const LayerMask& mask) { j = mask.value; }

}  // namespace Host
