/*
 * Writes an entry's text and style onto the cell's label, doing nothing when no label is assigned.
 */
#include "ui/lists/ScrollCellTextView.h"

HOST_REGISTER_COMPONENT(Velmora::UI::ScrollCellTextView)

namespace Velmora::UI {

void ScrollCellTextView::SetContent(const std::string& text) {
  if (auto* label = content.Get()) label->text = text;
}

void ScrollCellTextView::SetFontData(const FontData* fontData) {
  auto* label = content.Get();
  if (!label) return;
  const FontData defaults;
  // Binds to the local defaults when no style is given, so defaults must be declared outside this
  // expression to live long enough.
  const FontData& style = fontData ? *fontData : defaults;
  if (style.font()) label->font = *style.font();
  label->fontSize = style.size();
  label->fontStyle = style.style();
  label->color = style.color();
}

}  // namespace Velmora::UI
