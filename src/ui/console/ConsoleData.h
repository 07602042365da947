// A console line: a text entry of the list, 20 units tall unless given a height.
#pragma once

#include "ui/console/IConsoleData.h"
#include "ui/lists/ScrollableTextData.h"

namespace Velmora::UI::Console {

// Combines the stored text entry with the console's line interface, so one object serves both. The
// two bases declare the same accessors separately, and each override here answers for both.
class ConsoleData : public ScrollableTextData, public IConsoleData {
 public:
  explicit ConsoleData(std::string text) : ScrollableTextData(std::move(text), DefaultCellHeight) {}
  ConsoleData(std::string text, std::shared_ptr<FontData> fontData)
      : ScrollableTextData(std::move(text), std::move(fontData), DefaultCellHeight) {}
  ConsoleData(std::string text, float cellHeight) : ScrollableTextData(std::move(text), cellHeight) {}
  // Height comes before style here but after it in the base constructor, so the arguments are
  // passed on in swapped order.
  ConsoleData(std::string text, float cellHeight, std::shared_ptr<FontData> fontData)
      : ScrollableTextData(std::move(text), std::move(fontData), cellHeight) {}

  // The base name must stay in this call and the ones below; an unqualified call would pick this
  // override again and recurse without end.
  const std::string& content() const override { return ScrollableTextData::content(); }
  void SetContent(std::string content) override { ScrollableTextData::SetContent(std::move(content)); }
  const std::shared_ptr<FontData>& fontData() const override { return ScrollableTextData::fontData(); }
  void SetFontData(std::shared_ptr<FontData> fontData) override { ScrollableTextData::SetFontData(std::move(fontData)); }
  float cellHeight() const override { return ScrollableTextData::cellHeight(); }
};

}  // namespace Velmora::UI::Console
