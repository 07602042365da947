// Queries over the sequencer's lent playlist controllers and its loaded songs.
#pragma once

#include <string_view>
#include <vector>

#include "audio/MusicControllerState.h"
#include "audio/MusicPlaylistControllerPool.h"
#include "audio/Song.h"
#include "audio/SongVariation.h"

namespace Velmora::Audio {

class MusicSequencerExtensions {
 public:
  static std::vector<MusicPlaylistController*> ActiveControllersInState(const MusicPlaylistControllerPool& pool,
                                                                        MusicControllerState state);
  // Only the Fading mark counts (not FadingIn or FadingOut).
  static int ActiveFadingCount(const MusicPlaylistControllerPool& pool);
  // Lent controllers marked Disabled or Stopped (the name is historical).
  static std::vector<MusicPlaylistController*> FindAllPlayingControllers(const MusicPlaylistControllerPool& pool);
  static std::vector<MusicPlaylistController*> FindAllSongVariationControllers(const MusicPlaylistControllerPool& pool,
                                                                               const SongVariation& songVariation);
  // None: a warning and null.
  static const Song* FindSong(const std::vector<Song>& songs, std::string_view songName);
};

}  // namespace Velmora::Audio
