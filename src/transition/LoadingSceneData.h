// Which loading screen an engine switch shows and how long it stays up at least.
//
// Authored as a resource: { "kind": "logo", "loadingWaitTimeInSeconds": 2 }. The kind is the
// transition type ("cloud", "logo", "travel", "bracelet", "seamless"); the override kinds add
// "sceneToLoadFrom", the seamless kind "identifier".
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Velmora::Transition {

class LoadingSceneData {
 public:
  virtual ~LoadingSceneData() = default;

  // Seconds.
  virtual float LoadingWaitTimeInSeconds() const = 0;
  virtual const std::string& TransitionType() const = 0;

  // The record at a resource path; empty for an empty path, and, with an error logged, for a
  // missing or broken one.
  static std::shared_ptr<const LoadingSceneData> Load(std::string_view resourcePath);
  // Builds the kind the JSON names; throws std::invalid_argument on a fault.
  static std::shared_ptr<LoadingSceneData> FromJson(const nlohmann::json& j);
};

// Reads either a resource path or an inline record; null stays empty.
void from_json(const nlohmann::json& j, std::shared_ptr<const LoadingSceneData>& data);

}  // namespace Velmora::Transition
