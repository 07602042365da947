// Authored stacking rules.
#include "board/grid/IsoStackData.h"

#include <nlohmann/json.hpp>

#include "host/math/MathJson.h"

namespace Velmora::Logic::Iso {

// Reads one stacking rule from a JSON object. The rule is reset first, so a missing key leaves its
// default and no old value survives. A non-object throws, as does a present key of the wrong type.
void from_json(const nlohmann::json& j, IsoStackData& d) {
  d = IsoStackData{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a stacking rule is an object", &j);
  if (j.contains("stackKey")) d.stackKey = j.at("stackKey").get<std::string>();
  if (j.contains("stackTarget")) d.stackTarget = j.at("stackTarget").get<std::string>();
  if (j.contains("isoPositionOffset")) d.isoPositionOffset = j.at("isoPositionOffset").get<Host::Vector3>();
  if (j.contains("takeOnBaseDirection")) d.takeOnBaseDirection = j.at("takeOnBaseDirection").get<bool>();
}

}  // namespace Velmora::Logic::Iso
