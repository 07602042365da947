/*
 * Switches outlines on and off for lists of tiles, by way of BoardOutline. Both Highlight forms
 * restart the camera's pulse before enabling outlines, and the form with names first clears the
 * matching tiles. Null and inactive tiles are skipped throughout, so lists may hold gaps.
 */
#include "board/drawing/IsoTileHighlights.h"

#include <algorithm>

#include "board/drawing/BoardOutline.h"
#include "board/grid/IsoTile.h"
#include "host/objects/GameObject.h"
#include "host/render/Outline.h"

namespace Velmora::Logic::Iso {

namespace {

bool IsLive(const IsoTile* tile) { return tile && tile->gameObject()->activeInHierarchy(); }

bool IsNamed(const IsoTile* tile, const std::vector<std::string>& names) {
  // The whole name must match, case included; an empty list of names matches no tile.
  return std::find(names.begin(), names.end(), tile->gameObject()->name) != names.end();
}

void Disable(IsoTile& tile) {
  // Clearing only looks for an existing outline, so a tile that never had one does not gain one
  // here.
  if (Host::Outline* outline = BoardOutline::Find(*tile.gameObject())) outline->SetEnabled(false);
}

}  // namespace

void IsoTileHighlights::Highlight(const std::vector<std::string>& names, const std::vector<IsoTile*>& tiles,
                                  Host::Camera* main, int outlineColor) {
  BoardOutline::RestartPulse(main);
  // Only tiles that match the names are cleared; outlines on the rest of the list stay as they
  // are.
  Unhighlight(names, tiles);
  for (IsoTile* tile : tiles)
    if (IsLive(tile) && IsNamed(tile, names)) BoardOutline::Enable(*tile->gameObject(), outlineColor);
}

void IsoTileHighlights::Highlight(const std::vector<IsoTile*>& tiles, Host::Camera* main, int outlineColorIndex) {
  BoardOutline::RestartPulse(main);
  for (IsoTile* tile : tiles)
    if (IsLive(tile)) BoardOutline::Enable(*tile->gameObject(), outlineColorIndex);
}

void IsoTileHighlights::Unhighlight(const std::vector<std::string>& names, const std::vector<IsoTile*>& tiles) {
  for (IsoTile* tile : tiles)
    if (IsLive(tile) && IsNamed(tile, names)) Disable(*tile);
}

void IsoTileHighlights::Unhighlight(const std::vector<IsoTile*>& tiles) {
  for (IsoTile* tile : tiles)
    if (IsLive(tile)) Disable(*tile);
}

}  // namespace Velmora::Logic::Iso
