// Sets the interface's pixel drag threshold to a fixed value per platform when it wakes.
#pragma once

#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Input {

class SimpleDragThresholdSetter : public Host::Component {
 public:
  int _defaultDragThreshold = 5;
  int _iosDragThreshold = 5;
  int _androidDragThreshold = 20;

  void Awake() override;

  static void Describe(Host::ComponentSchema<SimpleDragThresholdSetter>& s) {
    s.Field("_defaultDragThreshold", &SimpleDragThresholdSetter::_defaultDragThreshold)
        .Field("_iosDragThreshold", &SimpleDragThresholdSetter::_iosDragThreshold)
        .Field("_androidDragThreshold", &SimpleDragThresholdSetter::_androidDragThreshold);
  }
};

}  // namespace Velmora::Input
