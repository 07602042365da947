// A quad in one colour over the whole view, drawn in immediate mode with a material's first pass.
#pragma once

#include <memory>

#include "host/math/Color.h"

namespace Host {
class Material;
}

namespace Velmora {

class MaterialExtensions {
 public:
  // The quad's colour is `color`'s red, green and blue with `alpha`.
  static void DrawQuad(std::shared_ptr<const Host::Material> mat, Host::Color color, float alpha);
};

}  // namespace Velmora
