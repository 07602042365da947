// Marks a renderer to be drawn with an outline; `color` indexes the outline effect's colour list.
#pragma once

#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class Outline : public Component {
 public:
  int color = 0;

  static void Describe(ComponentSchema<Outline>& s);
};

}  // namespace Host
