// Base of the interface elements that draw: a colour and whether pointers hit it.
#pragma once

#include "host/math/Color.h"
#include "host/objects/Component.h"

namespace Host {

class RectTransform;
class Canvas;

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
};

}  // namespace Host
