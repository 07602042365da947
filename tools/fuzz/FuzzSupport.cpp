#include "FuzzSupport.h"

#include <string_view>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/Resources.h"

namespace Fuzz {

void Prepare() {
  static const bool once = [] {
    Host::Log::SetEcho(false);
    Host::Log::SetCapture(false);
    return true;
  }();
  (void)once;
  Host::Statics::ResetAll();
  Host::Resources::ClearCache();
  Host::Resources::SetRoots({VELMORA_ASSETS_DIR});
}

std::optional<nlohmann::json> ParseJson(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

}  // namespace Fuzz
