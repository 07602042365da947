/*
 * Lets the vertical scale wander at random by changing its rate, not the scale itself, which keeps
 * the motion smooth.
 */
#include "effects/CloudAndWindDeformEffect.h"

#include "host/core/Random.h"
#include "host/math/Mathf.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

void CloudAndWindDeformEffect::Update() {
  // With the default values a rate of 0.0019 and a step of 0.0005 give 0.0024, cut to 0.002.
  yScaleRate = Host::Mathf::Clamp(yScaleRate + Host::Random::Range(-yScaleRateChangePerFrame, yScaleRateChangePerFrame),
                                  -maxYScaleRate, maxYScaleRate);
  Host::Vector3& scale = transform().localScale;
  scale.y += yScaleRate;
  if (scale.y < minYScale || scale.y > maxYScale) {
    scale.y = scale.y < minYScale ? minYScale : maxYScale;
    // Starting again from rest stops the old rate from pressing the scale against the bound for
    // many frames.
    yScaleRate = 0;
  }
}

void CloudAndWindDeformEffect::Describe(Host::ComponentSchema<CloudAndWindDeformEffect>& s) {
  s.Field("minYScale", &CloudAndWindDeformEffect::minYScale);
  s.Field("maxYScale", &CloudAndWindDeformEffect::maxYScale);
  s.Field("maxYScaleRate", &CloudAndWindDeformEffect::maxYScaleRate);
  s.Field("yScaleRateChangePerFrame", &CloudAndWindDeformEffect::yScaleRateChangePerFrame);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::CloudAndWindDeformEffect)
