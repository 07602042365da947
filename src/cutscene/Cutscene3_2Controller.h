// Cutscene 3-2's own script: its sprites are drawn with cut-out materials whose radius the timeline
// closes. At its first frame each sprite's material is swapped for its override (radius 8);
// DisableCutoutEffect(duration), called from the timeline through a bound event, shrinks the radius
// of every override to 0 over that many seconds of game time. The overrides are shared materials,
// so every sprite that uses one changes with it.
//
// Scene fields: "materialOverrides" (list of {"targetMaterial", "overrideMaterial"}, material
// resource paths), "sprites" (Sprite references).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/render/Material.h"
#include "host/routines/Routine.h"
#include "host/sprites/Sprite.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Cutscene {

struct MaterialOverride {
  std::string targetMaterial;
  std::string overrideMaterial;
};

void from_json(const nlohmann::json& j, MaterialOverride& out);

class Cutscene3_2Controller : public Host::Component {
 public:
  static constexpr const char* CutoutRadius = "_CutoutEffectRadius";
  static constexpr float StartRadius = 8;

  static void Describe(Host::ComponentSchema<Cutscene3_2Controller>& s);

  std::vector<MaterialOverride> materialOverrides;
  std::vector<Host::Handle<Host::Sprite>> sprites;

  void Start() override;
  void DisableCutoutEffect(float duration);

 private:
  Host::Routine ShrinkCutout(float duration);
  void SetRadius(float radius);
  std::vector<std::shared_ptr<Host::Material>> OverrideMaterials() const;
};

}  // namespace Velmora::Cutscene
