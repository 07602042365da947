// A text resource: its resource path and its contents.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

struct TextAsset {
  std::string name;
  std::string text;

  // The text resource at a path (assets/<path>.txt); none when it is missing.
  static std::optional<TextAsset> Load(std::string_view path);
};

}  // namespace Velmora
