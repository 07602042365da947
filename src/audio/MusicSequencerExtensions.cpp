// Queries over the sequencer's lent playlist controllers and its loaded songs.
#include "audio/MusicSequencerExtensions.h"

#include "host/core/Log.h"

namespace Velmora::Audio {

// Filters the pool's lent controllers by state mark or song variation, and looks up loaded songs
// by name. Each controller query walks the list that ActiveControllers() builds for it, so results
// keep the lending order and can still be walked while controllers are being returned.
std::vector<MusicPlaylistController*> MusicSequencerExtensions::ActiveControllersInState(
    const MusicPlaylistControllerPool& pool, MusicControllerState state) {
  std::vector<MusicPlaylistController*> out;
  for (auto* c : pool.ActiveControllers())
    if (c->ControllerIsInState(state)) out.push_back(c);
  return out;
}

int MusicSequencerExtensions::ActiveFadingCount(const MusicPlaylistControllerPool& pool) {
  return static_cast<int>(ActiveControllersInState(pool, MusicControllerState::Fading).size());
}

std::vector<MusicPlaylistController*> MusicSequencerExtensions::FindAllPlayingControllers(
    const MusicPlaylistControllerPool& pool) {
  std::vector<MusicPlaylistController*> out;
  for (auto* c : pool.ActiveControllers())
    if (c->ControllerIsStoppedOrDisabled()) out.push_back(c);
  return out;
}

// One song variation can hold several controllers, one for each playlist. The optional is tested
// before it is dereferenced.
std::vector<MusicPlaylistController*> MusicSequencerExtensions::FindAllSongVariationControllers(
    const MusicPlaylistControllerPool& pool, const SongVariation& songVariation) {
  std::vector<MusicPlaylistController*> out;
  for (auto* c : pool.ActiveControllers())
    if (c->currentSongVariation && *c->currentSongVariation == songVariation) out.push_back(c);
  return out;
}

// The result points into the given vector, so it holds only until that list changes;
// StartSongVariation copies the variation for this reason.
const Song* MusicSequencerExtensions::FindSong(const std::vector<Song>& songs, std::string_view songName) {
  for (const auto& s : songs)
    if (s.songName == songName) return &s;
  Host::Log::WarningFormat("No song named '{0}' is currrently loaded.", songName);
  return nullptr;
}

}  // namespace Velmora::Audio
