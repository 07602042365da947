/*
 * Swaps sprite materials at Start and later animates a cut-out radius on the replacements. The
 * radius lives in the shared materials rather than in this component, so SetRadius writes to the
 * override materials and the sprites follow.
 */
#include "cutscene/Cutscene3_2Controller.h"

#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Cutscene {

// Both keys are required: at() throws if one is missing.
void from_json(const nlohmann::json& j, MaterialOverride& out) {
  out.targetMaterial = j.at("targetMaterial").get<std::string>();
  out.overrideMaterial = j.at("overrideMaterial").get<std::string>();
}

void Cutscene3_2Controller::Describe(Host::ComponentSchema<Cutscene3_2Controller>& s) {
  s.Field("materialOverrides", &Cutscene3_2Controller::materialOverrides).Field("sprites", &Cutscene3_2Controller::sprites);
  s.Method("DisableCutoutEffect", &Cutscene3_2Controller::DisableCutoutEffect);
}

std::vector<std::shared_ptr<Host::Material>> Cutscene3_2Controller::OverrideMaterials() const {
  std::vector<std::shared_ptr<Host::Material>> materials;
  for (const auto& entry : materialOverrides) materials.push_back(Host::Material::Load(entry.overrideMaterial));
  return materials;
}

void Cutscene3_2Controller::SetRadius(float radius) {
  for (const auto& material : OverrideMaterials()) material->SetFloat(CutoutRadius, radius);
}

void Cutscene3_2Controller::Start() {
  SetRadius(StartRadius);
  for (const auto& handle : sprites) {
    Host::Sprite* sprite = handle.Get();
    if (!sprite) continue;
    bool found = false;
    // Materials are compared by pointer, which relies on Load giving the same object for the same
    // path. The first matching entry wins, and a sprite without a material ends in the error
    // below.
    for (const auto& entry : materialOverrides)
      if (sprite->sharedMaterial && Host::Material::Load(entry.targetMaterial) == sprite->sharedMaterial) {
        sprite->sharedMaterial = Host::Material::Load(entry.overrideMaterial);
        found = true;
        break;
      }
    if (!found) Host::Log::ErrorFormat("Couldn't find material override for sprite: {0}", sprite->gameObject()->name);
  }
}

void Cutscene3_2Controller::DisableCutoutEffect(float duration) { StartCoroutine(ShrinkCutout(duration)); }

Host::Routine Cutscene3_2Controller::ShrinkCutout(float duration) {
  const float start = Host::Time::time();
  co_yield nullptr;
  while (Host::Time::time() < start + duration) {
    // Linear from 8 to 0: with duration 2, half a second in gives 8 - 8 * 0.25 = 6. A duration of
    // 0 never enters the loop, so nothing is divided by zero.
    SetRadius(StartRadius + (0 - StartRadius) * ((Host::Time::time() - start) / duration));
    co_yield nullptr;
  }
  // The loop ends before the fraction reaches 1, so the exact 0 has to be set here.
  SetRadius(0);
}

}  // namespace Velmora::Cutscene

HOST_REGISTER_COMPONENT(Velmora::Cutscene::Cutscene3_2Controller)
