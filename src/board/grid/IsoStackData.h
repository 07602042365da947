// One authored stacking rule of a piece: pieces whose name contains stackKey may stand on pieces whose
// name contains stackTarget (case-sensitive substrings of the template names; empty matches nothing).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "host/math/Vector.h"

namespace Velmora::Logic::Iso {

struct IsoStackData {
  std::string stackKey;     // template name of the upper pieces
  std::string stackTarget;  // template name of the pieces they may stand on
  Host::Vector3 isoPositionOffset{};  // iso offset of the upper piece's sprites on that target
  bool takeOnBaseDirection = false;

  bool CompareAgainstStackKey(const std::string& name) const { return Matches(stackKey, name); }
  bool CompareAgainstStackTarget(const std::string& name) const { return Matches(stackTarget, name); }

 private:
  static bool Matches(const std::string& templateName, const std::string& name) {
    return !templateName.empty() && name.find(templateName) != std::string::npos;
  }
};

void from_json(const nlohmann::json& j, IsoStackData& d);

}  // namespace Velmora::Logic::Iso
