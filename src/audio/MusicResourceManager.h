// Loads and unloads song resources by name. A song's resource object lies at
// "Audio/<song>/<song>" and carries the playlists its variations name; a song can play only once
// that object exists (named after the song, tagged "Song", with a Host::PlaylistSet). Loads run
// as frame-stepped routines on the AsyncManager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/Song.h"
#include "host/routines/Routine.h"

namespace Velmora::Audio {

class MusicResourceManager {
 public:
  static constexpr const char* PathPrefix = "Audio/";
  static constexpr const char* SongTag = "Song";

  static MusicResourceManager& Instance();

  // The list is the caller's loaded songs; a song joins it when its object exists.
  void LoadSongResource(const Song& song, std::shared_ptr<std::vector<Song>> loadedSongs);
  // In list order; a song whose resource is missing ends the batch.
  void LoadSongResources(const std::vector<Song>& songs, std::shared_ptr<std::vector<Song>> loadedSongs);
  void UnloadSongResource(const Song& song, std::vector<Song>& loadedSongs);
  void UnloadSongResources(const std::vector<Song>& songs, std::vector<Song>& loadedSongs);

  std::string SongPath(const std::string& songName);

 private:
  Host::Routine LoadSongs(std::vector<Song> songs, std::shared_ptr<std::vector<Song>> loadedSongs);

  std::string pathBuilder_;  // reused for every path
};

}  // namespace Velmora::Audio
