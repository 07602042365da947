/*
 * Converts vectors, colours and rotations to and from JSON through the overloads nlohmann::json
 * finds by argument type. The readers accept several shapes, while the writers produce just one,
 * an array. Missing elements or keys take a default, but a string where a number belongs throws.
 */
#include "host/math/MathJson.h"

#include <stdexcept>

namespace Host {

namespace {
// Fills short arrays and ignores extra elements: [1, 2] read as a Vector3 gives z = 0.
float At(const nlohmann::json& j, std::size_t i, float fallback) {
  return i < j.size() ? j.at(i).get<float>() : fallback;
}
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("bad hex digit in colour");
}
}  // namespace

void from_json(const nlohmann::json& j, Vector2& v) {
  if (j.is_array()) {
    v = {At(j, 0, 0), At(j, 1, 0)};
  } else {
    v = {j.value("x", 0.0f), j.value("y", 0.0f)};
  }
}
void to_json(nlohmann::json& j, const Vector2& v) { j = nlohmann::json::array({v.x, v.y}); }

void from_json(const nlohmann::json& j, Vector3& v) {
  if (j.is_array()) {
    v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0)};
  } else {
    v = {j.value("x", 0.0f), j.value("y", 0.0f), j.value("z", 0.0f)};
  }
}
void to_json(nlohmann::json& j, const Vector3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }

void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    const auto s = j.get<std::string>();
    // The length is tested first, so s[0] and each digit pair read below exist.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') throw std::invalid_argument("colour must be #RRGGBB or #RRGGBBAA");
    // Two digits make one byte: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    auto byte = [&](std::size_t i) { return static_cast<float>(Hex(s[i]) * 16 + Hex(s[i + 1])) / 255.0f; };
    c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  } else if (j.is_array()) {
    c = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 1)};
  } else {
    c = {j.value("r", 0.0f), j.value("g", 0.0f), j.value("b", 0.0f), j.value("a", 1.0f)};
  }
}
void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }

void from_json(const nlohmann::json& j, Quaternion& q) {
  // Exactly four elements are raw x, y, z, w, taken without normalising. Other shapes, objects
  // included, are read as Euler degrees.
  if (j.is_array() && j.size() == 4) {
    q = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 1)};
  } else {
    Vector3 e;
    from_json(j, e);
    q = Quaternion::Euler(e);
  }
}
void to_json(nlohmann::json& j, const Quaternion& q) {
  const Vector3 e = q.eulerAngles();
  j = nlohmann::json::array({e.x, e.y, e.z});
}

}  // namespace Host
