// Binds the debug options to the panel's service for as long as its object is enabled: put beside
// (or below) a Host::DebugOptionsPanel, it adds the options when enabled and removes them when
// disabled. Scene events may also call AddOptions and RemoveOptions by name.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Developer {

class DebugOptionsRegistration : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<DebugOptionsRegistration>& s);

  void OnEnable() override;
  void OnDisable() override;

  // The scene's bindings; the number is ignored, as DebugOptions ignores it.
  void AddOptions(float ignoreMe);
  void RemoveOptions(float ignoreMe);
};

}  // namespace Velmora::Developer
