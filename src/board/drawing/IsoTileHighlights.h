// Outlines board tiles with the camera's pulsing outline effect: the tiles of a list whose object name
// equals one of the given names, or every tile of a list. Only tiles active in the scene count;
// the outline goes on the tile's sprite (added when the tile has none).
#pragma once

#include <string>
#include <vector>

namespace Host {
class Camera;
}

namespace Velmora::Logic::Iso {

class IsoTile;

class IsoTileHighlights {
 public:
  // The pulse every highlight (of tiles and of pieces) restarts on the camera's outline effect.
  static constexpr float HighlightJumpDuration = 1.0f;  // seconds, one way
  static constexpr float LineIntensityStartValue = 0.5f;
  static constexpr float LineIntensityEndValue = 2.0f;

  static void Highlight(const std::vector<std::string>& isoTileNames, const std::vector<IsoTile*>& isoTiles,
                        Host::Camera* main, int outlineColor);
  static void Highlight(const std::vector<IsoTile*>& isoTiles, Host::Camera* main, int outlineColorIndex);
  static void Unhighlight(const std::vector<std::string>& isoTileNames, const std::vector<IsoTile*>& isoTiles);
  static void Unhighlight(const std::vector<IsoTile*>& isoTiles);
};

}  // namespace Velmora::Logic::Iso
