// The picture an interface Image shows: one frame of a sprite collection, named by a sprite path
// "Collection/Frame" (the collection as "Sprites/<Collection>" in the resources).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Host {

class Image;

struct UISprite {
  std::string collection;
  std::string frame;

  // The frame at that path; none, with a logged error, when the path, collection or frame is unknown.
  static std::optional<UISprite> Load(std::string_view path);
  // Shows the sprite on the image; none clears the image's frame.
  static void Apply(Image& image, const std::optional<UISprite>& sprite);

  bool operator==(const UISprite&) const = default;
};

}  // namespace Host
