/*
 * Stores material properties in two maps by name and loads materials from JSON through a shared
 * cache. Load looks in the cache first, then reads the file into a new material and caches the
 * result, so later loads of the same path return the same object.
 */
#include "host/render/Material.h"

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/math/MathJson.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
  static StaticReset reset([] { cache.clear(); });
  return cache;
}
}  // namespace

bool Material::HasProperty(std::string_view property) const {
  // A name set in either map counts, so a property held only as a colour is reported here while
  // GetFloat still reads 0 for it.
  return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end();
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }

std::shared_ptr<Material> Material::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto material = std::make_shared<Material>(std::string(path));
  auto json = Resources::LoadJson(path);
  bool ok = json && json->is_object();
  if (ok) {
    try {
      // Each value is read at its place, so the error names it ("floats._Alpha: type must be number").
      if (json->contains("shader"))
        material->shader = ReadAt("shader", [&] { return json->at("shader").get<std::string>(); });
      if (json->contains("floats"))
        for (const auto& [k, v] : json->at("floats").items())
          material->SetFloat(k, ReadAt("floats." + k, [&] { return v.get<float>(); }));
      if (json->contains("colors"))
        for (const auto& [k, v] : json->at("colors").items())
          material->SetColor(k, ReadAt("colors." + k, [&] { return v.get<Color>(); }));
    } catch (const std::exception& e) {
      // Values read before the error are already in the material, so clearing ok makes the block
      // below replace it rather than keep a half-read one.
      Log::ErrorFormat("Material '{0}' could not be read: {1}", path, JsonErrorText(e.what()));
      ok = false;
    }
  }
  if (!ok) {
    Log::ErrorFormat("Material '{0}' is missing or broken; using the default material.", path);
    // A fresh object drops partly read values: if "floats" was read and a colour then failed,
    // neither remains.
    material = std::make_shared<Material>(std::string(path));
  }
  // The fallback is cached too, so a broken path logs its errors on the first load and not again
  // until the cache is cleared.
  cache.emplace(std::string(path), material);
  return material;
}

}  // namespace Host
