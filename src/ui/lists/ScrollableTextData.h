// A list entry showing a line of text, with its own style or (none) the default one.
#pragma once

#include <memory>
#include <string>

#include "ui/lists/FontData.h"
#include "ui/lists/ScrollableData.h"

namespace Velmora::UI {

// Holds a text, an optional shared style and the inherited cell height. The height is whatever the
// constructor or SetCellHeight gave; it is never measured from the text, so changing the content
// leaves it alone.
class ScrollableTextData : public ScrollableData {
 public:
  static constexpr float DefaultCellHeight = 20;

  ScrollableTextData() : ScrollableData(DefaultCellHeight) {}
  explicit ScrollableTextData(std::string text) : ScrollableData(DefaultCellHeight), content_(std::move(text)) {}
  ScrollableTextData(std::string text, float cellHeight) : ScrollableData(cellHeight), content_(std::move(text)) {}
  ScrollableTextData(std::string text, std::shared_ptr<FontData> fontData, float cellHeight)
      : ScrollableData(cellHeight), content_(std::move(text)), fontData_(std::move(fontData)) {}

  // These accessors are virtual so that a subclass can satisfy a second interface with the same
  // functions.
  virtual const std::string& content() const { return content_; }
  virtual void SetContent(std::string content) { content_ = std::move(content); }
  virtual const std::shared_ptr<FontData>& fontData() const { return fontData_; }
  virtual void SetFontData(std::shared_ptr<FontData> fontData) { fontData_ = std::move(fontData); }

 private:
  std::string content_;
  // Null means no own style. The object is shared, so editing it changes every entry that holds
  // it.
  std::shared_ptr<FontData> fontData_;
};

}  // namespace Velmora::UI
