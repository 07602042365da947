#include "transition/LoadingSceneData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/ConfigJson.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"
#include "transition/CloudLoadingSceneData.h"
#include "transition/LogoLoadingSceneData.h"
#include "transition/OverrideLoadingSceneData.h"
#include "transition/TravelLoadingSceneData.h"

namespace Velmora::Transition {

namespace {

// The resource cache keeps one shared record per path.
struct LoadingSceneDataAsset {
  std::shared_ptr<const LoadingSceneData> data;
};

void from_json(const nlohmann::json& j, LoadingSceneDataAsset& asset) { asset.data = LoadingSceneData::FromJson(j); }

}  // namespace

bool OverrideLoadingSceneData::OverrideRequirementsMet() const {
  auto* world = Host::World::TryCurrent();
  if (!world) return false;
  for (int i = 0; i < world->sceneCount(); ++i)
    if (world->GetSceneAt(i).name() == sceneToLoadFrom) return true;
  return false;
}

std::shared_ptr<LoadingSceneData> LoadingSceneData::FromJson(const nlohmann::json& j) {
  ConfigJson::RequireObject(j, "LoadingSceneData");
  std::string kind;
  ConfigJson::Read(j, "kind", kind);
  std::shared_ptr<FixedTypeLoadingSceneData> data;
  std::shared_ptr<OverrideLoadingSceneData> overriding;
  if (kind == "cloud") {
    data = std::make_shared<CloudLoadingSceneData>();
  } else if (kind == "logo") {
    data = std::make_shared<LogoLoadingSceneData>();
  } else if (kind == "travel") {
    data = std::make_shared<TravelLoadingSceneData>();
  } else if (kind == "bracelet") {
    data = overriding = std::make_shared<BraceletLoadingSceneData>();
  } else if (kind == "seamless") {
    auto seamless = std::make_shared<SeamlessTransitionLoadingSceneData>();
    ConfigJson::Read(j, "identifier", seamless->identifier);
    data = overriding = seamless;
  } else {
    throw std::invalid_argument("unknown loading data kind '" + kind + "'");
  }
  ConfigJson::Read(j, "loadingWaitTimeInSeconds", data->loadingWaitTimeInSeconds);
  if (overriding) ConfigJson::Read(j, "sceneToLoadFrom", overriding->sceneToLoadFrom);
  return data;
}

std::shared_ptr<const LoadingSceneData> LoadingSceneData::Load(std::string_view resourcePath) {
  if (resourcePath.empty()) return nullptr;
  auto asset = Host::Resources::Load<LoadingSceneDataAsset>(resourcePath);
  return asset ? asset->data : nullptr;
}

void from_json(const nlohmann::json& j, std::shared_ptr<const LoadingSceneData>& data) {
  if (j.is_null()) {
    data = nullptr;
  } else if (j.is_string()) {
    const auto path = j.get<std::string>();
    data = LoadingSceneData::Load(path);
    if (!path.empty() && !data) throw std::invalid_argument("no loading data at '" + path + "'");
  } else {
    data = LoadingSceneData::FromJson(j);
  }
}

}  // namespace Velmora::Transition
