/*
 * Loads a .txt resource into a TextAsset, whose name keeps the path as requested.
 */
#include "effects/TextAsset.h"

#include "host/resources/Resources.h"

namespace Velmora {

std::optional<TextAsset> TextAsset::Load(std::string_view path) {
  auto text = Host::Resources::LoadText(path, ".txt");
  if (!text) return std::nullopt;
  return TextAsset{std::string(path), *text};
}

}  // namespace Velmora
