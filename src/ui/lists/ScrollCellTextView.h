// A list cell with one text label, styled from a FontData.
#pragma once

#include <memory>
#include <string>

#include "host/objects/Handle.h"
#include "host/ui/Text.h"
#include "ui/lists/FontData.h"
#include "ui/lists/ScrollCellView.h"

namespace Velmora::UI {

class ScrollCellTextView : public ScrollCellView {
 public:
  Host::Handle<Host::Text> content;

  void SetContent(const std::string& text);
  // With a style: its font when it has one, then its size, style and colour. Without: size 14,
  // Normal, white, font unchanged, so a reused label loses the previous entry's style.
  void SetFontData(const FontData* fontData);
  void SetFontData(const std::shared_ptr<FontData>& fontData) { SetFontData(fontData.get()); }

  static void Describe(Host::ComponentSchema<ScrollCellTextView>& s) { DescribeTextView(s); }

 protected:
  template <class T>
  static void DescribeTextView(Host::ComponentSchema<T>& s);
};

}  // namespace Velmora::UI

#include "host/scenes/ComponentRegistry.h"

namespace Velmora::UI {

template <class T>
void ScrollCellTextView::DescribeTextView(Host::ComponentSchema<T>& s) {
  s.template Field<Host::Handle<Host::Text>>("content", &T::content);
  s.Method("CellSelected", &T::CellSelected);
}

}  // namespace Velmora::UI
