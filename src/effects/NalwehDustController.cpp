#include "effects/NalwehDustController.h"

#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Effects::NalwehDustController)

namespace Velmora::Effects {

void NalwehDustController::Describe(Host::ComponentSchema<NalwehDustController>& s) {
  s.Field("dustParticles", &NalwehDustController::dustParticles);
}

void NalwehDustController::Update() {
  Host::ParticleSystem* dust = dustParticles.Get();
  if (!dust || !dust->isPlaying()) return;
  float& flip = dust->textureSheetAnimation.flipU;
  // Exact comparisons on purpose: only a plain mirror (-1) or a plain facing (1) decides.
  const float xScale = transform().localScale.x;
  if (flip == 0 && xScale == -1) flip = 1;
  else if (flip != 0 && xScale == 1) flip = 0;
}

}  // namespace Velmora::Effects
