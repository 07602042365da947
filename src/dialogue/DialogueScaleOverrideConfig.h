// The subtitle panel's scale on screens of one shape. In scene JSON: {"aspectRatio": 1.33, "scaleOverride": 0.8}.
#pragma once

#include <nlohmann/json.hpp>

namespace Velmora::Dialogue {

struct DialogueScaleOverrideConfig {
  float aspectRatio = 0;    // screen width / height
  float scaleOverride = 1;  // uniform scale of the panel on such screens
};

inline void from_json(const nlohmann::json& j, DialogueScaleOverrideConfig& c) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a scale override is an object", &j);
  c.aspectRatio = j.value("aspectRatio", c.aspectRatio);
  c.scaleOverride = j.value("scaleOverride", c.scaleOverride);
}

}  // namespace Velmora::Dialogue
