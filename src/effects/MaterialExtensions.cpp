/*
 * Builds one immediate-mode quad per call and hands it over for drawing, keeping no state of its
 * own.
 */
#include "effects/MaterialExtensions.h"

#include <cmath>
#include "host/render/ImmediateDraw.h"
#include "host/render/Material.h"

namespace Velmora {

void MaterialExtensions::DrawQuad(std::shared_ptr<const Host::Material> mat, Host::Color color, float alpha) {
  Host::ImmediateQuad quad;
  quad.material = std::move(mat);
  quad.pass = 0;
  quad.color = color.WithAlpha(alpha);
  // The corners go round the unit square from (0, 0) by way of (0, 1).
  quad.vertices = {Host::Vector3(0, 0, -1), Host::Vector3(0, 1, -1), Host::Vector3(1, 1, -1), Host::Vector3(1, 0, -1)};
  Host::ImmediateDraw::DrawQuad(std::move(quad));
}

}  // namespace Velmora
