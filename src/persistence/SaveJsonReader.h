// Reads a save record from parsed JSON leniently: a member that is absent or null keeps the
// constructor's value, unknown members are ignored. A member of the wrong kind, a number out of its
// field's range and an enum value the enum does not have keep the constructor's value too, each with
// one error line naming the field; list entries that do not fit are skipped the same way. Nothing
// here throws.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/core/Log.h"

namespace Velmora {

class SaveJsonReader {
 public:
  // path: where object sits in the record ("storyState.puzzleState"), for the error lines.
  explicit SaveJsonReader(const nlohmann::json& object, std::string path = {})
      : object_(object), path_(std::move(path)) {}

  // Stands in for a number the text holds but no field can (1e400): the serializer puts this string
  // in its place before parsing, so one such number spoils one field, not the whole record.
  static constexpr std::string_view OutOfRangeNumber = "\x01number-out-of-range:";

  // One member of the record being read.
  template <class T>
  void operator()(std::string_view name, T& field) const {
    const nlohmann::json* value = Member(name);
    if (!value) return;
    const std::string where = PathOf(name);
    if (!Read(*value, field, where)) Reject(where, *value, Describe(field));
  }

  // The record's format version, read strictly: only a plain integer in the int range is taken.
  // Anything else that is present (2.0, "2", 1e3, 2147483648, null) could be a version this build
  // does not know, so the field is set above every known version and the copy counts as too new:
  // kept untouched, never upgraded.
  void Version(std::string_view name, int& field) const {
    if (!object_.is_object()) return;
    const auto found = object_.find(name);
    if (found == object_.end()) return;
    if (!found->is_null() && Read(*found, field, {})) return;
    Host::Log::ErrorFormat("The game save field '{0}' holds {1}, which is not a plain version number; the save is "
                           "treated as written by a newer version of the game.",
                           PathOf(name), Shown(*found));
    field = std::numeric_limits<int>::max();
  }

  // Each Read returns whether the value was taken; where names the value for nested error lines.
  static bool Read(const nlohmann::json& j, bool& out, const std::string& = {}) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  }
  static bool Read(const nlohmann::json& j, int& out, const std::string& = {}) {
    std::int64_t wide = 0;
    if (!Read(j, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(wide);
    return true;
  }
  static bool Read(const nlohmann::json& j, std::int64_t& out, const std::string& = {}) {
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
  static bool Read(const nlohmann::json& j, float& out, const std::string& = {}) {
    if (!j.is_number()) return false;
    const double wide = j.get<double>();
    if (!(wide >= -std::numeric_limits<float>::max() && wide <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(wide);
    return true;
  }
  static bool Read(const nlohmann::json& j, std::string& out, const std::string& = {}) {
    if (!j.is_string() || IsOutOfRangeNumber(j)) return false;
    out = j.get<std::string>();
    return true;
  }

  // Only values the enum's names table knows are taken (its ToText gives "?" for any other), so a
  // stored 9 never becomes a FlowState nobody handles.
  template <class T>
    requires std::is_enum_v<T>
  static bool Read(const nlohmann::json& j, T& out, const std::string& = {}) {
    int value = 0;
    if (!Read(j, value)) return false;
    const T candidate = static_cast<T>(value);
    if (std::string_view(ToText(candidate)) == "?") return false;
    out = candidate;
    return true;
  }

  // A nested object is read onto a freshly constructed record.
  template <class T>
    requires requires(T& record, const SaveJsonReader& reader) { T::Fields(record, reader); }
  static bool Read(const nlohmann::json& j, T& out, const std::string& where = {}) {
    if (!j.is_object()) return false;
    T fresh{};
    const SaveJsonReader reader(j, where);
    T::Fields(fresh, reader);
    out = std::move(fresh);
    return true;
  }

  template <class T>
  static bool Read(const nlohmann::json& j, std::shared_ptr<T>& out, const std::string& where = {}) {
    if (!j.is_object()) return false;
    auto fresh = std::make_shared<T>();
    const SaveJsonReader reader(j, where);
    T::Fields(*fresh, reader);
    out = std::move(fresh);
    return true;
  }

  // An array replaces the list whole.
  template <class T>
  static bool Read(const nlohmann::json& j, std::vector<T>& out, const std::string& where = {}) {
    if (!j.is_array()) return false;
    std::vector<T> fresh;
    fresh.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      T item{};
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (Read(j[i], item, at)) {
        fresh.push_back(std::move(item));
      } else if (!j[i].is_null()) {
        Host::Log::ErrorFormat("The game save entry '{0}' holds {1}; it is skipped.", at, Shown(j[i]));
      }
    }
    out = std::move(fresh);
    return true;
  }

 private:
  const nlohmann::json* Member(std::string_view name) const {
    if (!object_.is_object()) return nullptr;
    const auto found = object_.find(name);
    if (found == object_.end() || found->is_null()) return nullptr;
    return &*found;
  }
  std::string PathOf(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  }

  static bool IsOutOfRangeNumber(const nlohmann::json& j) {
    return j.is_string() && j.get_ref<const std::string&>().starts_with(OutOfRangeNumber);
  }
  // The stored value as the error line shows it: short, and never the stand-in's marker.
  static std::string Shown(const nlohmann::json& j) {
    if (IsOutOfRangeNumber(j))
      return "the out-of-range number " + j.get_ref<const std::string&>().substr(OutOfRangeNumber.size());
    if (j.is_object()) return "an object";
    if (j.is_array()) return "a list";
    std::string text = j.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
  }
  static void Reject(const std::string& where, const nlohmann::json& value, const std::string& kept) {
    Host::Log::ErrorFormat("The game save field '{0}' holds {1}, which does not fit; it keeps {2}.", where,
                           Shown(value), kept);
  }

  // The value a rejected field keeps, for the error line.
  template <class T>
  static std::string Describe(const T& field) {
    if constexpr (std::is_enum_v<T>) {
      return ToText(field);
    } else if constexpr (std::is_same_v<T, bool>) {
      return field ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return nlohmann::json(field).dump();
    } else if constexpr (std::is_same_v<T, std::string>) {
      return nlohmann::json(field).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    } else {
      return "its default";
    }
  }

  const nlohmann::json& object_;
  std::string path_;
};

}  // namespace Velmora
