#include "framework/EngineRegistry.h"

#include <map>

namespace Velmora {

namespace {
std::map<EngineType, EngineRegistry::Builder>& Builders() {
  // Not reset between tests: registrations are made once, at load time, by the engines' own files.
  static std::map<EngineType, EngineRegistry::Builder> builders;
  return builders;
}
}  // namespace

void EngineRegistry::RegisterEngine(EngineType type, Builder builder) {
  if (builder)
    Builders()[type] = std::move(builder);
  else
    Builders().erase(type);
}

bool EngineRegistry::IsRegistered(EngineType type) { return Builders().contains(type); }

std::shared_ptr<IEngine> EngineRegistry::Build(const std::shared_ptr<EngineSpecs>& specs) {
  if (!specs) return nullptr;
  const auto it = Builders().find(specs->engineType());
  return it != Builders().end() ? it->second(specs) : nullptr;
}

}  // namespace Velmora
