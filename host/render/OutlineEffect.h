// The outline drawing pass on a camera: how strong the lines are and the colours outlines pick from.
#pragma once

#include <vector>

#include "host/math/Color.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class OutlineEffect : public Component {
 public:
  float lineIntensity = 0.5f;
  float lineThickness = 1.0f;
  std::vector<Color> lineColors{Color::red(), Color::green(), Color::blue()};

  // The colour of an index; an index outside the list takes the first colour.
  Color LineColor(int index) const;

  static void Describe(ComponentSchema<OutlineEffect>& s);
};

}  // namespace Host
