/*
 * Finds the main configuration over the bus and loads others by path into a map that owns them.
 * KeptGameConfig tries the main configuration, the map and then the resource file, in that order,
 * and falls back to the main one on failure.
 */
#include "ui/config/KeptGameConfigs.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/FrameworkKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

GameConfig* MainGameConfig() {
  return Bus::IsRequestRegistered<IMainGameConfig, GameConfig*>() ? Bus::Request<IMainGameConfig, GameConfig*>() : nullptr;
}

const PrequelGameConfig* MainPrequelConfig() {
  const GameConfig* main = MainGameConfig();
  return main ? main->As<PrequelGameConfig>() : nullptr;
}

GameConfig* KeptGameConfig(const std::string& path, const char* what) {
  static std::map<std::string, std::shared_ptr<PrequelGameConfig>> kept;
  // The map is the only owner, so pointers handed out earlier end with this reset.
  static Host::StaticReset reset([] { kept.clear(); });
  GameConfig* main = MainGameConfig();
  if (path.empty()) return main;
  if (auto found = kept.find(path); found != kept.end()) return found->second.get();
  auto json = Host::Resources::IsSafePath(path) ? Host::Resources::LoadJson(path) : std::nullopt;
  if (!json) {
    Host::Log::ErrorFormat("{0} '{1}' not found; using the main configuration.", what, path);
    // A failure is not kept: the next call with this path tries the file again and logs again.
    return main;
  }
  auto config = std::make_shared<PrequelGameConfig>();
  try {
    from_json(*json, *config);
  } catch (const std::exception& e) {
    Host::Log::ErrorFormat("{0} '{1}' could not be read: {2}. Using the main configuration.", what, path,
                           Host::JsonErrorText(e.what()));
    // The half-filled config is dropped here and never reaches the map.
    return main;
  }
  return kept.emplace(path, std::move(config)).first->second.get();
}

}  // namespace Velmora::UI
