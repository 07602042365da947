// Keeps its object (its root, when it has a parent) for the whole run: scene loads and unloads leave
// it alone. For the few objects of the first scene that everything after it needs, such as the
// interface's event system.
#pragma once

#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class KeepAcrossLoads : public Component {
 public:
  static void Describe(ComponentSchema<KeepAcrossLoads>&) {}

  void Awake() override;
};

}  // namespace Host
