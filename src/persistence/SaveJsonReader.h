// Reads a save record from parsed JSON leniently: a member that is absent, null or of the wrong kind
// keeps the constructor's value, unknown members are ignored, list entries that do not fit are
// skipped. Nothing here throws.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora {

class SaveJsonReader {
 public:
  explicit SaveJsonReader(const nlohmann::json& object) : object_(object) {}

  // One member of the record being read.
  template <class T>
  void operator()(std::string_view name, T& field) const {
    if (!object_.is_object()) return;
    const auto found = object_.find(name);
    if (found == object_.end() || found->is_null()) return;
    Read(*found, field);
  }

  // Each Read returns whether the value was taken.
  static bool Read(const nlohmann::json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static bool Read(const nlohmann::json& j, int& out) {
    std::int64_t wide = 0;
    if (!Read(j, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(wide);
    return true;
  }
  static bool Read(const nlohmann::json& j, std::int64_t& out) {
    if (j.is_number_unsigned()) {
      const auto value = j.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
      out = static_cast<std::int64_t>(value);
      return true;
    }
    if (!j.is_number_integer()) return false;
    out = j.get<std::int64_t>();
    return true;
  }
  static bool Read(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double wide = j.get<double>();
    if (!(wide >= -std::numeric_limits<float>::max() && wide <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(wide);
    return true;
  }
  static bool Read(const nlohmann::json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }

  template <class T>
    requires std::is_enum_v<T>
  static bool Read(const nlohmann::json& j, T& out) {
    int value = 0;
    if (!Read(j, value)) return false;
    out = static_cast<T>(value);
    return true;
  }

  // A nested object is read onto a freshly constructed record.
  template <class T>
    requires requires(T& record, const SaveJsonReader& reader) { T::Fields(record, reader); }
  static bool Read(const nlohmann::json& j, T& out) {
    if (!j.is_object()) return false;
    T fresh{};
    const SaveJsonReader reader(j);
    T::Fields(fresh, reader);
    out = std::move(fresh);
    return true;
  }

  template <class T>
  static bool Read(const nlohmann::json& j, std::shared_ptr<T>& out) {
    if (!j.is_object()) return false;
    auto fresh = std::make_shared<T>();
    const SaveJsonReader reader(j);
    T::Fields(*fresh, reader);
    out = std::move(fresh);
    return true;
  }

  // An array replaces the list whole.
  template <class T>
  static bool Read(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> fresh;
    fresh.reserve(j.size());
    for (const auto& entry : j) {
      T item{};
      if (Read(entry, item)) fresh.push_back(std::move(item));
    }
    out = std::move(fresh);
    return true;
  }

 private:
  const nlohmann::json& object_;
};

}  // namespace Velmora
