// Chooses and orders the sprites of one piece: per cell, the sprites of the configuration that
// matches the piece's stacking and facing, and sorting orders from the cell's iso position and the
// piece's place in its stack; also layers, alpha, colour and alpha fades.
//
// Sort orders, with s the stack's size and d the piece's 0-based place in it (0 the bottom):
// base = nearest integer to -(x + z) of the background's iso position (halves to even) x 10;
// background base + d, foreground base + 2s - d - 1, additional foreground j base + 2s - d + j.
// Within one cell the backgrounds rise from the bottom piece up and every foreground lies above
// every background, the bottom piece's foreground highest.
#pragma once

#include <string>
#include <vector>

#include "board/drawing/CellGraphic.h"
#include "board/drawing/PieceGraphicConfiguration.h"
#include "framework/Direction.h"
#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Velmora::Logic::Iso {

class PieceGraphicController : public Host::Component {
 public:
  static constexpr int SortOrderInterval = 10;  // BoardSortOrder::Interval
  static constexpr float DepthOffset = -0.001f;

  std::vector<CellGraphic> cellGraphics;
  std::vector<PieceGraphicConfiguration> graphicConfigs;

  void UpdateGraphic(bool stacked, int stackSize, int stackDepth, Direction direction);
  static int CalculateBaseSortOrder(Host::Vector3 isoPosition);
  void UpdateSortOrders(int stackSize, int stackDepth);
  // Layers by name (the project's sorting layers).
  void SetSortingLayers(const std::string& bgSortingLayer, const std::string& fgSortingLayer);
  void SetAlpha(float alpha);
  void FadeAlpha(float endingAlpha, float duration);
  // Sprites at alpha 0 keep their colour.
  void SetColor(Host::Color color);
  void RewindTweens();
  void KillTweeners(bool complete);
  void UpdateDepths(int stackSize, int stackDepth, float baseZDepth);

  // Every sprite: per cell, the background, the foreground, then the additional foregrounds.
  std::vector<Host::Sprite*> Sprites() const;
  static void ApplySpriteInfo(Host::Sprite* sprite, const SpriteInfo& info);
};

}  // namespace Velmora::Logic::Iso
