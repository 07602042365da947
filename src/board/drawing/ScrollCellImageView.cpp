/*
 * Fills a list cell's icon from an entry's data, and names the icon field and the CellSelected
 * method in the component schema.
 */
#include "board/drawing/ScrollCellImageView.h"

#include "host/scenes/ComponentRegistry.h"
#include "ui/lists/ScrollableImageData.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::ScrollCellImageView)

namespace Velmora::Logic::Iso {

void ScrollCellImageView::SetContent(const UI::ScrollableImageData& data) {
  Host::Image* image = icon.Get();
  if (!image) return;
  Host::UISprite::Apply(*image, data.iconSprite());
  // Set on every call, so an image disabled by an entry without a sprite comes back for the next
  // entry that has one.
  image->SetEnabled(data.iconSprite().has_value());
}

void ScrollCellImageView::Describe(Host::ComponentSchema<ScrollCellImageView>& s) {
  s.Field("icon", &ScrollCellImageView::icon);
  s.Method("CellSelected", &ScrollCellImageView::CellSelected);
}

}  // namespace Velmora::Logic::Iso
