/*
 * Describes an image's fields for the component registry; color and raycastTarget come from
 * Graphic, hence their explicit value types.
 */
#include "host/ui/Image.h"

#include "host/scenes/ComponentRegistry.h"

namespace Host {

void Image::Describe(ComponentSchema<Image>& s) {
  s.Field<Color>("color", &Image::color);
  s.Field<bool>("raycastTarget", &Image::raycastTarget);
  s.Field("spriteCollection", &Image::spriteCollection);
  s.Field("sprite", &Image::sprite);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Image)
