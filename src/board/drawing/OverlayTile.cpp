/*
 * Places, scales, fades and sorts the pair of sprites that cover one floor tile. The sprites must
 * be set before Initialize, which copies the tile's position, size and validity to them and
 * records the tile's own layer and order as the resting values. Later calls work through the
 * sprite handles and skip a sprite that is gone, so either one may be missing.
 */
#include "board/drawing/OverlayTile.h"

#include "board/grid/IsoGrid.h"
#include "board/grid/IsoTile.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/ProjectSettings.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/Outline.h"
#include "host/tween/Tweens.h"

namespace Velmora::Logic::Iso {

void OverlayTile::SetLayerById(Host::Sprite& sprite, int layerId) {
  const auto& layers = Host::ProjectSettings::SortingLayers();
  // An index outside the project's layer list leaves the sprite on its present layer.
  if (layerId >= 0 && static_cast<std::size_t>(layerId) < layers.size()) sprite.SetSortingLayer(layers[static_cast<std::size_t>(layerId)]);
}

void OverlayTile::Initialize(IsoTile* tile) {
  SourceTile = Host::Handle<IsoTile>(tile);
  // Without a tile the resting values and the sprites keep their earlier state.
  if (!tile) return;
  // A tile that belongs to no grid leaves the coordinate unchanged.
  if (const IsoGrid* grid = tile->TargetGrid()) GridCoord = grid->GetPointOnGrid(tile);
  if (const auto* sprite = tile->GetComponent<Host::Sprite>()) {
    NonActiveLayerId = sprite->sortingLayerIndex();
    NonActiveSortingOrder = sprite->sortingOrder;
  } else {
    // A tile drawn by nothing rests where a renderer starts: the "Default" layer, order 0.
    NonActiveLayerId = Host::ProjectSettings::SortingLayerIndex("Default");
    NonActiveSortingOrder = 0;
  }
  for (Host::Sprite* s : {OutlineSprite.Get(), HighlightSprite.Get()}) {
    if (!s) continue;
    // The iso transform is reused when the sprite's object has one, so initializing again does not
    // add a second.
    auto* iso = s->gameObject()->GetComponent<Host::IsoTransform>();
    if (!iso) iso = s->gameObject()->AddComponent<Host::IsoTransform>();
    iso->SetPosition(tile->IsoPosition());
    iso->SetSize(tile->Size());
    // An invalid floor tile hides both sprites by switching off their objects, which is separate
    // from the enable switches below.
    s->gameObject()->SetActive(tile->isValid);
  }
}

void OverlayTile::SetScale(float scale, float shift) {
  for (Host::Sprite* s : {OutlineSprite.Get(), HighlightSprite.Get()}) {
    if (!s) continue;
    s->scale = {scale, scale, scale};
    // The position is worked out from the source tile each time, not from the sprite, so repeated
    // calls do not add up: a shift of 1.5 and then 0 puts the sprite back on the tile.
    if (auto* iso = s->gameObject()->GetComponent<Host::IsoTransform>(); iso && SourceTile)
      iso->SetPosition(SourceTile->IsoPosition() + Host::Vector3{shift, 0, shift});
  }
}

void OverlayTile::EnableOutlineSprite(bool enable) {
  if (auto* s = OutlineSprite.Get()) s->SetEnabled(enable);
}

void OverlayTile::EnableHighlightSprite(bool enable) {
  if (auto* s = HighlightSprite.Get()) s->SetEnabled(enable);
}

void OverlayTile::Highlight(int colorPaletteIndex) {
  Host::Sprite* s = HighlightSprite.Get();
  if (!s) return;
  auto* outline = s->gameObject()->GetComponent<Host::Outline>();
  if (!outline) outline = s->gameObject()->AddComponent<Host::Outline>();
  // Unhighlight only disables the component, so a reused outline has to be switched on again.
  outline->SetEnabled(true);
  outline->color = colorPaletteIndex;
}

void OverlayTile::Unhighlight() {
  if (Host::Sprite* s = HighlightSprite.Get())
    if (auto* outline = s->gameObject()->GetComponent<Host::Outline>()) outline->SetEnabled(false);
}

void OverlayTile::FadeAlpha(float endingAlpha, float duration) {
  // Each sprite fades from its own current alpha, both over the same duration.
  for (Host::Sprite* s : {OutlineSprite.Get(), HighlightSprite.Get()})
    if (s) Host::Tweens::Fade(*s, endingAlpha, duration).SetEase(Host::Ease::InOutQuad);
}

void OverlayTile::RewindTweens() {
  for (Host::Sprite* s : {OutlineSprite.Get(), HighlightSprite.Get()})
    if (s) Host::Tweens::Rewind(s);
}

void OverlayTile::KillTweens(bool complete) {
  for (Host::Sprite* s : {OutlineSprite.Get(), HighlightSprite.Get()})
    if (s) Host::Tweens::Kill(s, complete);
}

void OverlayTile::OverrideHighlightSorting(int sortingLayerId, int sortOrder) {
  Host::Sprite* s = HighlightSprite.Get();
  if (!s) return;
  // The current sorting must be saved before the two writes below, or the restore would bring back
  // the override itself. Only the fill sprite is affected; the grid line keeps its place.
  _savedHighlightSortingLayerId = s->sortingLayerIndex();
  _savedHighlightSortOrder = s->sortingOrder;
  SetLayerById(*s, sortingLayerId);
  s->sortingOrder = sortOrder;
}

void OverlayTile::RestoreHighlightSorting() {
  Host::Sprite* s = HighlightSprite.Get();
  if (!s) return;
  SetLayerById(*s, _savedHighlightSortingLayerId);
  s->sortingOrder = _savedHighlightSortOrder;
}

// Destroys the sprites' whole objects, and with them any iso transform or outline added here.
void OverlayTile::Destroy() {
  for (Host::Sprite* s : {OutlineSprite.Get(), HighlightSprite.Get()})
    if (s) Host::World::Current().Destroy(s->gameObject());
}

}  // namespace Velmora::Logic::Iso
