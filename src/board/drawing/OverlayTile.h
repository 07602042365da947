// The two overlay sprites over one floor tile (a grid line and a fill) and everything done to them.
// Plain object, made and destroyed by the grid overlay; sprites are held by handle.
#pragma once

#include "board/shapes/Polyomino.h"
#include "host/math/Color.h"
#include "host/objects/Handle.h"
#include "host/sprites/Sprite.h"

namespace Velmora::Logic::Iso {

class IsoTile;

class OverlayTile {
 public:
  void SetOutlineSprite(Host::Sprite* sprite) { OutlineSprite = Host::Handle<Host::Sprite>(sprite); }
  void SetHighlightSprite(Host::Sprite* sprite) { HighlightSprite = Host::Handle<Host::Sprite>(sprite); }
  void Initialize(IsoTile* sourceTile);
  void SetScale(float scale, float shiftAmount);
  void EnableOutlineSprite(bool enable);
  void EnableHighlightSprite(bool enable);
  // The outline component on the fill sprite's object (added when missing), with a palette index.
  void Highlight(int colorPaletteIndex);
  void Unhighlight();
  void FadeAlpha(float endingAlpha, float duration);
  void RewindTweens();
  void KillTweens(bool complete);
  void OverrideHighlightSorting(int sortingLayerId, int sortOrder);
  void RestoreHighlightSorting();
  void Destroy();

  Host::Handle<Host::Sprite> OutlineSprite, HighlightSprite;
  CellCoord GridCoord{};
  int NonActiveLayerId = 0;
  int NonActiveSortingOrder = 0;
  Host::Handle<IsoTile> SourceTile;

  static void SetLayerById(Host::Sprite& sprite, int layerId);

 private:
  int _savedHighlightSortingLayerId = 0;
  int _savedHighlightSortOrder = 0;
};

}  // namespace Velmora::Logic::Iso
