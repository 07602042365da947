// Authored data by resource path: "Story/Puzzles/3-1" is assets/Story/Puzzles/3-1.json.
//
// A resource path is relative, uses "/" and has no "." or ".." parts, so no data can make a load
// leave the asset folders. Several roots can be searched (tests put their fixtures first).
//
// The default root is VELMORA_ASSETS when it is set, else the "assets" folder (one holding
// Project.json) next to the running executable or next to one of the folders above it, so a build
// finds the checkout it was built in wherever that checkout has been moved.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/JsonErrors.h"
#include "host/routines/AsyncOperation.h"

namespace Host {

template <class T>
class ResourceRequest : public AsyncOperation {
 public:
  std::shared_ptr<const T> asset;
};

class Resources {
 public:
  static const std::vector<std::filesystem::path>& Roots();
  static void AddRoot(std::filesystem::path root, bool first = true);
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static constexpr const char* EnvironmentOverride = "VELMORA_ASSETS";
  // The first "assets" folder holding Project.json in `folder` or a folder above it; empty when
  // there is none.
  static std::filesystem::path FindAssetsNear(const std::filesystem::path& folder);

  static bool IsSafePath(std::string_view path);
  // The file behind a resource path, in the first root that has it.
  static std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view extension = ".json");
  static bool Exists(std::string_view path) { return Resolve(path).has_value(); }

  // Parsed once and kept; a missing or broken file logs an error and gives nothing.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // Like LoadJson but silent when the file does not exist (for optional data).
  static std::optional<nlohmann::json> TryLoadJson(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view path, std::string_view extension);

  // A typed asset read with from_json(const json&, T&); one shared object per path and type. A file
  // that cannot be read is reported once, naming the file and the place in it, and stays unread
  // until the cache is cleared.
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path);
  // Completes at the start of the next frame.
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path);

  static void ClearCache();

  // The path whose typed asset Load is reading right now, empty outside a read: lets a reader that
  // logs a bad field and reads on (rather than throwing) name the file.
  static const std::string& ReadingPath() { return ReadingPathSlot(); }

 private:
  static std::string& ReadingPathSlot();
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& TypedCache();
  static void QueueNextFrame(std::function<void()> work);
};

template <class T>
std::shared_ptr<const T> Resources::Load(std::string_view path) {
  auto& cache = TypedCache();
  const auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
  if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const T>(it->second);
  auto json = LoadJson(path);
  if (!json) return nullptr;
  auto asset = std::make_shared<T>();
  // Restored on the way out, also past a throw and for a load inside a read.
  struct Reading {
    std::string previous;
    explicit Reading(std::string_view path) : previous(std::exchange(ReadingPathSlot(), std::string(path))) {}
    ~Reading() { ReadingPathSlot() = std::move(previous); }
  };
  try {
    Reading reading(path);
    from_json(*json, *asset);
  } catch (const std::exception& e) {
    Log::ErrorFormat("Resource '{0}' could not be read: {1}", path, JsonErrorText(e.what()));
    // Mended: a failed read was tried again (and logged again) by every later look at the asset.
    cache[key] = nullptr;
    return nullptr;
  }
  cache[key] = asset;
  return asset;
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(std::string_view path) {
  auto request = std::make_shared<ResourceRequest<T>>();
  QueueNextFrame([request, p = std::string(path)] {
    request->asset = Load<T>(p);
    if (request->asset)
      request->Complete();
    else
      request->Fail("missing resource " + p);
  });
  return request;
}

}  // namespace Host
