// An interface image: a sprite frame (collection and frame name) or, without one, a plain colour.
#pragma once

#include <string>

#include "host/ui/Graphic.h"

namespace Host {

template <class T>
class ComponentSchema;

class Image : public Graphic {
 public:
  std::string spriteCollection;
  std::string sprite;  // frame name; empty draws a plain rectangle in `color`

  bool HasSprite() const { return !sprite.empty(); }

  static void Describe(ComponentSchema<Image>& s);
};

}  // namespace Host
