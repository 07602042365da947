// Loads and unloads song resources by name.
#include "audio/MusicResourceManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "framework/AsyncManager.h"
#include "host/audio/PlaylistSet.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/scenes/SceneLoader.h"

namespace Velmora::Audio {

namespace {
// The resource request only tells whether the song's object document exists and parses.
struct SongObjectDocument {
  nlohmann::json document;
};
// Takes any JSON value as it is, so a document is not rejected here for missing fields.
void from_json(const nlohmann::json& j, SongObjectDocument& out) { out.document = j; }
}  // namespace

MusicResourceManager& MusicResourceManager::Instance() {
  static std::unique_ptr<MusicResourceManager> instance;
  // The reset destroys the instance and the next call builds another, so a reference must not be
  // kept across it.
  static Host::StaticReset reset([] { instance.reset(); });
  if (!instance) instance = std::make_unique<MusicResourceManager>();
  return *instance;
}

// For the song "Theme" this gives "Audio/Theme/Theme". The result is a copy, so a later call does
// not change a path handed out earlier.
std::string MusicResourceManager::SongPath(const std::string& songName) {
  pathBuilder_.clear();
  pathBuilder_.append(PathPrefix).append(songName).append("/").append(songName);
  return pathBuilder_;
}

void MusicResourceManager::LoadSongResource(const Song& song, std::shared_ptr<std::vector<Song>> loadedSongs) {
  LoadSongResources({song}, std::move(loadedSongs));
}

void MusicResourceManager::LoadSongResources(const std::vector<Song>& songs,
                                             std::shared_ptr<std::vector<Song>> loadedSongs) {
  AsyncManager* host = AsyncManager::Instance();
  if (!host) return;  // the run is ending
  host->StartCoroutine(LoadSongs(songs, std::move(loadedSongs)));
}

// The songs are taken by value because the routine runs on over later frames, when the caller's
// list (a temporary in LoadSongResource) is gone.
Host::Routine MusicResourceManager::LoadSongs(std::vector<Song> songs, std::shared_ptr<std::vector<Song>> loadedSongs) {
  for (const Song& song : songs) {
    const std::string path = SongPath(song.songName);
    auto request = Host::Resources::LoadAsync<SongObjectDocument>(path);
    while (!request->isDone()) co_yield Host::Wait::EndOfFrame();
    // Songs before the failed one stay loaded: with A, B and C and no resource for B, A is listed
    // and C is not requested.
    if (request->failed()) co_return;
    Host::GameObject* object = Host::InstantiateTemplate(path);
    if (!object) co_return;
    // UnloadSongResource finds the object again by this name and the tag below, so both must stay
    // as set here.
    object->name = song.songName;
    object->SetTag(SongTag);
    object->world().DontDestroyOnLoad(object);
    loadedSongs->push_back(song);
  }
}

void MusicResourceManager::UnloadSongResource(const Song& song, std::vector<Song>& loadedSongs) {
  auto* world = Host::World::TryCurrent();
  if (!world) return;
  // Song objects carry the song tag and the song's playlists.
  std::vector<Host::GameObject*> tagged;
  for (auto* set : world->FindObjectsOfType<Host::PlaylistSet>(true))
    if (set->gameObject()->CompareTag(SongTag)) tagged.push_back(set->gameObject());
  if (tagged.empty()) return;
  auto named = std::find_if(tagged.begin(), tagged.end(), [&](Host::GameObject* o) { return o->name == song.songName; });
  if (named != tagged.end()) world->DestroyImmediate(*named);
  Host::Resources::ClearCache();
  // Matches on the name alone, so the entry goes even when the caller's Song differs in its other
  // fields.
  std::erase_if(loadedSongs, [&](const Song& s) { return s.songName == song.songName; });
}

void MusicResourceManager::UnloadSongResources(const std::vector<Song>& songs, std::vector<Song>& loadedSongs) {
  for (const auto& song : songs) UnloadSongResource(song, loadedSongs);
}

}  // namespace Velmora::Audio
