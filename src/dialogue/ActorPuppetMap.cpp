/*
 * Reads a JSON resource into a name-to-path map, all or nothing: one entry that is not a string
 * discards those read before it.
 */
#include "dialogue/ActorPuppetMap.h"

#include "host/core/Log.h"
#include "host/resources/Resources.h"

namespace Velmora::Dialogue {

ActorPuppetMap ActorPuppetMap::Load(std::string_view resourcePath) {
  ActorPuppetMap map;
  // An empty path counts as no map being named, so it gives an empty map without an error in the
  // log.
  if (resourcePath.empty()) return map;
  const auto json = Host::Resources::LoadJson(resourcePath);
  const auto fail = [&](std::string_view reason) {
    Host::Log::ErrorFormat("{0}: {1}; the map is empty.", resourcePath, reason);
    return ActorPuppetMap();
  };
  if (!json) return fail("the file cannot be read");
  if (!json->is_object() || !json->contains("database") || !(*json)["database"].is_object())
    return fail("\"database\" must be an object of name to template path");
  for (const auto& [name, path] : (*json)["database"].items()) {
    if (!path.is_string()) return fail("database." + name + " must be a template path");
    map.database[name] = path.get<std::string>();
  }
  return map;
}

const std::string* ActorPuppetMap::Find(std::string_view name) const {
  // The map's std::less<> comparator lets find take the string_view without building a
  // std::string.
  const auto it = database.find(name);
  return it == database.end() ? nullptr : &it->second;
}

}  // namespace Velmora::Dialogue
