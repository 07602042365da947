/*
 * Turns authored JSON into loading data records. A field in a larger record enters through the
 * shared_ptr from_json, which either goes to Load for a path or straight to FromJson for an inline
 * record. FromJson picks the class by kind, and ReadTravel fills in the path and waypoints of a
 * travel record. Faults found while reading are thrown as std::invalid_argument with the field or
 * kind in the message.
 */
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

// Fills in the path and the waypoints, both optional here. A record without a path still loads;
// FollowTravelPath refuses it when the journey should start.
void ReadTravel(const nlohmann::json& j, TravelLoadingSceneData& travel) {
  if (const auto path = j.find("path"); path != j.end() && !path->is_null()) {
    if (path->is_string()) {
      travel.path = UI::SplinePath::Load(path->get<std::string>());
      // A path that is named but not found is an error, unlike one left out.
      if (!travel.path) throw std::invalid_argument("field 'path': no travel path at '" + path->get<std::string>() + "'");
    } else {
      auto inline_ = std::make_shared<UI::SplinePath>();
      try {
        path->get_to(*inline_);
      } catch (const std::exception& e) {
        // Wrapped again so that the message names the field and every failure of an inline path
        // has the one exception type.
        throw std::invalid_argument(std::string("field 'path': ") + e.what());
      }
      travel.path = std::move(inline_);
    }
  }
  const auto waypoints = j.find("waypoints");
  if (waypoints == j.end() || waypoints->is_null()) return;
  if (!waypoints->is_array()) throw std::invalid_argument("field 'waypoints': expected a list");
  for (const auto& w : *waypoints) {
    ConfigJson::RequireObject(w, "waypoints entry");
    // Appended in list order, which matters because waypoint k is placed on anchor k.
    UI::WayPoint& point = travel.waypoints.emplace_back();
    ConfigJson::Read(w, "travelObjectSprite", point.travelObjectSprite);
    ConfigJson::Read(w, "isVisible", point.isVisible);
    ConfigJson::Read(w, "unVisitedSprite", point.unVisitedSprite);
    ConfigJson::Read(w, "visitedSprite", point.visitedSprite);
  }
}

}  // namespace

// True when at least one loaded scene has the name sceneToLoadFrom; without a current world it is
// false, so the override does not apply.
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
  // Points to the same object as data, but only for the override kinds. The shared wait time can
  // then be read once through data, and sceneToLoadFrom only where the class has it.
  std::shared_ptr<OverrideLoadingSceneData> overriding;
  if (kind == "cloud") {
    data = std::make_shared<CloudLoadingSceneData>();
  } else if (kind == "logo") {
    data = std::make_shared<LogoLoadingSceneData>();
  } else if (kind == "travel") {
    auto travel = std::make_shared<TravelLoadingSceneData>();
    ReadTravel(j, *travel);
    data = travel;
  } else if (kind == "bracelet") {
    data = overriding = std::make_shared<BraceletLoadingSceneData>();
  } else if (kind == "seamless") {
    auto seamless = std::make_shared<SeamlessTransitionLoadingSceneData>();
    ConfigJson::Read(j, "identifier", seamless->identifier);
    data = overriding = seamless;
  } else {
    // A kind that stayed empty ends up here too, so there is no default kind.
    throw std::invalid_argument("unknown loading data kind '" + kind + "'");
  }
  ConfigJson::Read(j, "loadingWaitTimeInSeconds", data->loadingWaitTimeInSeconds);
  if (overriding) ConfigJson::Read(j, "sceneToLoadFrom", overriding->sceneToLoadFrom);
  return data;
}

std::shared_ptr<const LoadingSceneData> LoadingSceneData::Load(std::string_view resourcePath) {
  if (resourcePath.empty()) return nullptr;
  auto asset = Host::Resources::Load<LoadingSceneDataAsset>(resourcePath);
  // Hands out the cached asset's own pointer, so those who load the same path share one record,
  // which is why it is const.
  return asset ? asset->data : nullptr;
}

void from_json(const nlohmann::json& j, std::shared_ptr<const LoadingSceneData>& data) {
  if (j.is_null()) {
    data = nullptr;
  } else if (j.is_string()) {
    const auto path = j.get<std::string>();
    data = LoadingSceneData::Load(path);
    // An empty string counts as "no loading data" and gives null, but a path that leads to nothing
    // is refused. Load by itself returns null in both cases.
    if (!path.empty() && !data) throw std::invalid_argument("no loading data at '" + path + "'");
  } else {
    data = LoadingSceneData::FromJson(j);
  }
}

}  // namespace Velmora::Transition
