// A list entry showing an icon. Built from a sprite path, it loads the sprite at once; a path that
// names no sprite logs an error and leaves the entry without an icon.
#pragma once

#include <optional>
#include <string_view>

#include "host/ui/UISprite.h"
#include "ui/lists/ScrollableData.h"

namespace Velmora::UI {

class ScrollableImageData : public ScrollableData {
 public:
  // "Collection/Frame", see Host::UISprite.
  ScrollableImageData(std::string_view iconPath, float cellHeight);
  ScrollableImageData(std::optional<Host::UISprite> icon, float cellHeight)
      : ScrollableData(cellHeight), iconSprite_(std::move(icon)) {}

  const std::optional<Host::UISprite>& iconSprite() const { return iconSprite_; }
  void SetIconSprite(std::optional<Host::UISprite> icon) { iconSprite_ = std::move(icon); }

 private:
  std::optional<Host::UISprite> iconSprite_;
};

}  // namespace Velmora::UI
