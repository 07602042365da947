// JSON forms of the math types: vectors as [x, y, z] (or {"x":..}), colours as [r, g, b, a] or
// "#RRGGBB"/"#RRGGBBAA", rotations as Euler degrees [x, y, z].
#pragma once

#include <nlohmann/json.hpp>

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector.h"

namespace Host {

void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Quaternion& q);
void to_json(nlohmann::json& j, const Quaternion& q);

}  // namespace Host
