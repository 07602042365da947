// The playlists and sound groups the audio layer knows by name.
#include "host/audio/AudioCatalogue.h"

#include <nlohmann/json.hpp>
#include <set>

#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {

// Answers lookups of playlists and sound groups by name from one shared state that StaticReset can
// put back to empty. The first lookup loads the default catalogue unless Load has already run;
// Load reads into local lists and swaps them in only when both are free of faults. Playlists
// handed in by owners are kept apart from the base lists, so loading another catalogue leaves them
// in place.
struct Provided {
  const void* owner;
  std::vector<PlaylistDefinition> playlists;
};

struct CatalogueState {
  // Set by any Load call, failed ones included, so lookups do not read the default file again.
  bool loaded = false;
  std::vector<PlaylistDefinition> playlists;
  std::vector<SoundGroupDefinition> soundGroups;
  std::vector<Provided> provided;  // oldest first
};

CatalogueState& State() {
  static CatalogueState state;
  static StaticReset reset([] { state = CatalogueState{}; });
  return state;
}

// An empty file name means there is no file to blame, so the playlist is added without an error
// being logged.
void EnsureEmptyPlaylist(std::vector<PlaylistDefinition>& playlists, std::string_view file) {
  for (const auto& p : playlists)
    if (p.playlistName == AudioCatalogue::EmptyPlaylistName) return;
  if (!file.empty())
    Log::ErrorFormat("Audio catalogue '{0}' has no playlist named '{1}'; a silent one is used.", file,
                     AudioCatalogue::EmptyPlaylistName);
  playlists.push_back(PlaylistDefinition{AudioCatalogue::EmptyPlaylistName, {}});
}

// Reads one list of the document into out, logging each bad entry by its index from 0 and going on
// to the next. A missing key counts as an empty list. False means at least one fault; out may then
// be partly filled, and the caller must drop it.
template <class T>
bool ReadList(const nlohmann::json& document, const char* key, std::string_view file, std::vector<T>& out) {
  bool ok = true;
  if (!document.contains(key)) return true;
  if (!document[key].is_array()) {
    Log::ErrorFormat("Audio catalogue '{0}': \"{1}\" is not a list.", file, key);
    return false;
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < document[key].size(); ++i) {
    try {
      T item = document[key][i].template get<T>();
      std::string name;
      if constexpr (std::is_same_v<T, PlaylistDefinition>)
        name = item.playlistName;
      else
        name = item.groupName;
      // insert reports false for a name already seen: with "Bell" at 0 and 2, entry 2 is logged
      // and the whole list fails.
      if (!names.insert(name).second) {
        Log::ErrorFormat("Audio catalogue '{0}': {1}[{2}]: '{3}' is defined twice", file, key, i, name);
        ok = false;
        continue;
      }
      // The name was copied out beforehand, so moving the item leaves the set and the message
      // intact.
      out.push_back(std::move(item));
    } catch (const std::exception& e) {
      // Caught per entry, so one malformed record does not hide faults in later ones.
      Log::ErrorFormat("Audio catalogue '{0}': {1}[{2}]: {3}", file, key, i, JsonErrorText(e.what()));
      ok = false;
    }
  }
  return ok;
}

void EnsureLoaded() {
  auto& state = State();
  if (state.loaded) return;
  AudioCatalogue::Load(AudioCatalogue::DefaultPath);  // once, also when the file is missing or broken
}

}  // namespace

bool AudioCatalogue::Load(std::string_view path) {
  auto& state = State();
  state.loaded = true;
  // Whatever happens, "Empty" is there afterwards.
  EnsureEmptyPlaylist(state.playlists, {});
  auto document = Resources::LoadJson(path);  // logs a missing or unreadable file
  if (!document) return false;
  if (!document->is_object()) {
    Log::ErrorFormat("Audio catalogue '{0}' is not a JSON object.", path);
    return false;
  }
  std::vector<PlaylistDefinition> playlists;
  std::vector<SoundGroupDefinition> groups;
  // Both lists are read even when the first is broken, so one load reports every fault.
  const bool playlistsOk = ReadList(*document, "playlists", path, playlists);
  const bool groupsOk = ReadList(*document, "soundGroups", path, groups);
  if (!playlistsOk || !groupsOk) return false;
  // A missing "Empty" is logged but does not fail the load.
  EnsureEmptyPlaylist(playlists, path);
  // Nothing below can refuse the file, so the two lists change together or not at all.
  state.playlists = std::move(playlists);
  state.soundGroups = std::move(groups);
  AudioLog::RecordFormat("AudioCatalogue: Load '{0}' ({1} playlists, {2} sound groups)", path, state.playlists.size(),
                         state.soundGroups.size());
  return true;
}

// Searches owners from the newest back, then the base list, so a provided playlist hides a base
// one of the same name until its owner is removed.
std::optional<PlaylistDefinition> AudioCatalogue::FindPlaylist(std::string_view name) {
  EnsureLoaded();
  const auto& state = State();
  for (auto it = state.provided.rbegin(); it != state.provided.rend(); ++it)
    for (const auto& p : it->playlists)
      if (p.playlistName == name) return p;
  for (const auto& p : state.playlists)
    if (p.playlistName == name) return p;
  return std::nullopt;
}

std::optional<SoundGroupDefinition> AudioCatalogue::FindSoundGroup(std::string_view name) {
  EnsureLoaded();
  for (const auto& g : State().soundGroups)
    if (g.groupName == name) return g;
  return std::nullopt;
}

void AudioCatalogue::AddPlaylists(const void* owner, std::vector<PlaylistDefinition> playlists) {
  // Keeps one entry per owner: adding again replaces the earlier playlists and makes the owner the
  // newest in the search.
  RemovePlaylists(owner);
  State().provided.push_back(Provided{owner, std::move(playlists)});
}

void AudioCatalogue::RemovePlaylists(const void* owner) {
  // An owner that has added nothing is no error; the list simply stays as it is.
  auto& provided = State().provided;
  std::erase_if(provided, [owner](const Provided& p) { return p.owner == owner; });
}

}  // namespace Host
