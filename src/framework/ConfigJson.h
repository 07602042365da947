// Reading authored configuration records: a field missing from the JSON keeps the record's default;
// a field of the wrong type fails the whole load with the field's name.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Velmora::ConfigJson {

inline void RequireObject(const nlohmann::json& j, const char* record) {
  if (!j.is_object()) throw std::invalid_argument(std::string(record) + " must be an object");
}

template <class T>
void Read(const nlohmann::json& j, const char* name, T& field) {
  const auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  try {
    it->get_to(field);
  } catch (const std::exception& e) {
    throw std::invalid_argument(std::string("field '") + name + "': " + e.what());
  }
}

}  // namespace Velmora::ConfigJson
