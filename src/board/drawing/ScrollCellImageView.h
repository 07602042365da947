// A list cell that shows one icon (the developer level loader's image cells).
#pragma once

#include "host/objects/Handle.h"
#include "host/ui/Image.h"
#include "ui/lists/ScrollCellView.h"

namespace Velmora::UI {
class ScrollableImageData;
}

namespace Velmora::Logic::Iso {

class ScrollCellImageView : public UI::ScrollCellView {
 public:
  Host::Handle<Host::Image> icon;

  // The icon shows the entry's sprite; an entry without one leaves the image hidden, so a reused
  // cell never shows the previous entry's icon.
  void SetContent(const UI::ScrollableImageData& data);

  static void Describe(Host::ComponentSchema<ScrollCellImageView>& s);
};

}  // namespace Velmora::Logic::Iso
