// Per-renderer overrides of material properties, so one shared material can look different per object.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/math/Color.h"

namespace Host {

// Floats and colours live in separate maps, so one name may be set in both. The getters return 0
// or white for a missing name, which looks the same as an override with that value; ask HasFloat
// or HasColor first to tell them apart. Lookups with a string_view build no temporary string,
// thanks to std::less<>.
class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return floats_.empty() && colors_.empty(); }
  void Clear() {
    floats_.clear();
    colors_.clear();
  }
  bool HasFloat(std::string_view p) const { return floats_.find(p) != floats_.end(); }
  bool HasColor(std::string_view p) const { return colors_.find(p) != colors_.end(); }
  float GetFloat(std::string_view p) const {
    auto it = floats_.find(p);
    return it == floats_.end() ? 0.0f : it->second;
  }
  Color GetColor(std::string_view p) const {
    auto it = colors_.find(p);
    return it == colors_.end() ? Color::white() : it->second;
  }
  void SetFloat(std::string_view p, float v) { floats_[std::string(p)] = v; }
  void SetColor(std::string_view p, Color c) { colors_[std::string(p)] = c; }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace Host
