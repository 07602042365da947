/*
 * Builds achievements from JSON resources and keeps them by path. Load answers from the cache when
 * it can; otherwise it checks the file's kind and id, lets the maker for that kind build the
 * object, then fills in the common fields and caches it. Makers of kinds that refer to other
 * achievements call LoadList, which calls Load again, so loading is recursive. The set of paths
 * being read breaks reference cycles. Failed loads are not cached, so a later request reads the
 * file again.
 */
#include "achievements/AchievementLoader.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "achievements/AchievementAchievement.h"
#include "achievements/NoHintsAchievement.h"
#include "achievements/NoRemovalsAchievement.h"
#include "achievements/NoTutorialMistakesAchievement.h"
#include "achievements/NoUnnecessaryPiecesAchievement.h"
#include "achievements/QuickLearnerAchievement.h"
#include "achievements/SingleSessionAchievement.h"
#include "achievements/TieredSpeedAchievement.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/Resources.h"

namespace Velmora::Achievements {

namespace {
// A path is in reading while its maker runs and moves to loaded once the object is complete.
struct LoaderState {
  std::map<std::string, AchievementPtr> loaded;
  std::set<std::string> reading;  // paths whose file is being read right now
};
LoaderState& State() {
  static LoaderState state;
  // The reset empties both containers, after which the next Load of a path reads its file again
  // and makes a new object.
  static Host::StaticReset reset([] { state = {}; });
  return state;
}

using Maker = std::function<std::shared_ptr<Achievement>(const nlohmann::json&, const std::string&)>;

// For kinds without fields of their own: the arguments are ignored and exist only to fit Maker.
// Load fills in id and displayName.
template <class Kind>
std::shared_ptr<Achievement> Plain(const nlohmann::json&, const std::string&) {
  return std::make_shared<Kind>();
}

void ReadTiers(TieredAchievement& tiered, const nlohmann::json& json, const std::string& path) {
  // An absent key leaves the list as constructed. A key that is present but not an array, null
  // included, is logged by LoadList and gives an empty list.
  if (json.contains("lowerTierAchievements"))
    tiered.lowerTierAchievements = AchievementLoader::LoadList(json["lowerTierAchievements"], path);
}

// Keys are matched exactly, letter case included, against "kind" in the file. A new kind needs an
// entry here, or Load refuses its assets.
const std::map<std::string, Maker>& Kinds() {
  static const std::map<std::string, Maker> kinds = {
      {"Achievement", Plain<Achievement>},
      {"AchievementAchievement",
       [](const nlohmann::json& json, const std::string& path) {
         auto made = std::make_shared<AchievementAchievement>();
         if (json.contains("prerequisiteAchievements"))
           made->prerequisiteAchievements = AchievementLoader::LoadList(json["prerequisiteAchievements"], path);
         return made;
       }},
      {"NoHintsAchievement", Plain<NoHintsAchievement>},
      {"NoRemovalsAchievement", Plain<NoRemovalsAchievement>},
      {"NoTutorialMistakesAchievement", Plain<NoTutorialMistakesAchievement>},
      {"NoUnnecessaryPiecesAchievement", Plain<NoUnnecessaryPiecesAchievement>},
      {"QuickLearnerAchievement", Plain<QuickLearnerAchievement>},
      {"SingleSessionAchievement", Plain<SingleSessionAchievement>},
      {"TieredAchievement",
       [](const nlohmann::json& json, const std::string& path) {
         auto made = std::make_shared<TieredAchievement>();
         ReadTiers(*made, json, path);
         return made;
       }},
      {"TieredSpeedAchievement",
       [](const nlohmann::json& json, const std::string& path) -> std::shared_ptr<Achievement> {
         // get<float>() throws on a value that is not a number, so the type is tested first. The
         // test also precedes ReadTiers, so a refused asset does not load its lower tiers.
         if (!json.contains("timeInMinutes") || !json["timeInMinutes"].is_number()) {
           Host::Log::ErrorFormat("Achievement '{0}' has no numeric \"timeInMinutes\"; it is not loaded", path);
           return nullptr;
         }
         auto made = std::make_shared<TieredSpeedAchievement>();
         made->timeInMinutes = json["timeInMinutes"].get<float>();
         ReadTiers(*made, json, path);
         return made;
       }},
  };
  return kinds;
}

// Gives an empty string for a missing field and for one of another type: "id": 7 reads as "" and
// Load then refuses the asset. The contains test must come first, since a const JSON object may
// not be indexed with an absent key.
std::string TextField(const nlohmann::json& json, const char* name) {
  return json.contains(name) && json[name].is_string() ? json[name].get<std::string>() : std::string();
}
}  // namespace

AchievementPtr AchievementLoader::Load(const std::string& path) {
  auto& state = State();
  if (const auto found = state.loaded.find(path); found != state.loaded.end()) return found->second;
  // If A lists B and B lists A, loading A marks A as being read and loads B, whose request for A
  // ends here. B is finished and cached without the link back, and A then gets B.
  if (state.reading.contains(path)) {
    Host::Log::ErrorFormat("Achievement '{0}' refers back to itself; the reference is dropped", path);
    return nullptr;
  }
  const auto json = Host::Resources::LoadJson(path);
  if (!json) return nullptr;
  if (!json->is_object()) {
    Host::Log::ErrorFormat("Achievement '{0}' is not a JSON object; it is not loaded", path);
    return nullptr;
  }
  // An absent kind means the plain Achievement, but a kind that is not a string becomes "" and is
  // refused as unknown.
  const std::string kind = json->contains("kind") ? TextField(*json, "kind") : "Achievement";
  const auto maker = Kinds().find(kind);
  if (maker == Kinds().end()) {
    Host::Log::ErrorFormat("Achievement '{0}' has the unknown kind \"{1}\"; it is not loaded", path, kind);
    return nullptr;
  }
  const std::string id = TextField(*json, "id");
  if (id.empty()) {
    Host::Log::ErrorFormat("Achievement '{0}' has no \"id\"; it is not loaded", path);
    return nullptr;
  }
  // Marked just before the maker runs, because the maker may come back into Load through its
  // lists. The early returns above therefore have nothing to undo.
  state.reading.insert(path);
  std::shared_ptr<Achievement> made = maker->second(*json, path);
  // Unmarked before the null check, so that an asset its maker refused can be tried again instead
  // of looking like a cycle.
  State().reading.erase(path);
  if (!made) return nullptr;
  made->id = id;
  made->displayName = TextField(*json, "displayName");
  State().loaded[path] = made;
  return made;
}

AchievementList AchievementLoader::LoadList(const nlohmann::json& paths, const std::string& where) {
  AchievementList list;
  if (!paths.is_array()) {
    Host::Log::ErrorFormat("Achievement list in '{0}' is not an array of resource paths; it is left empty", where);
    return list;
  }
  for (const auto& entry : paths) {
    // The type test guards get<std::string>(), which throws on anything but a string.
    if (!entry.is_string() || !Host::Resources::IsSafePath(entry.get<std::string>())) {
      Host::Log::ErrorFormat("Achievement list in '{0}' holds {1}, which is not a resource path; it is dropped", where,
                             entry.dump());
      continue;
    }
    // Load has already logged why it returned nothing, so the entry is just left out. Order is
    // kept, and a path listed twice gives the same object twice.
    if (auto achievement = Load(entry.get<std::string>())) list.push_back(std::move(achievement));
  }
  return list;
}

AchievementList AchievementLoader::LoadList(const std::vector<std::string>& paths, const std::string& where) {
  // Turns the vector into a JSON array of strings so that both overloads apply the same path
  // checks. An empty vector becomes an empty array and logs nothing.
  return LoadList(nlohmann::json(paths), where);
}

}  // namespace Velmora::Achievements
