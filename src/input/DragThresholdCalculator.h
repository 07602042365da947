// Sets the interface's pixel drag threshold (scroll lists, sliders) from the screen's dots per inch,
// per device class: handheld devices, and every other kind. The gesture recognizers have their own
// thresholds and never read this one.
#pragma once

#include <string>
#include <vector>

#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Input {

class DragThresholdCalculator : public Host::Component {
 public:
  float _dragThresholdInInchesMobile = 0.05f;
  int _minThresholdInPixelsMobile = 5;
  float _dragThresholdInInchesStandalone = 0.05f;
  int _minThresholdInPixelsStandalone = 5;

  bool DisplayStats = false;
  float StatsScale = 1;

  // The calculator that woke last, or none.
  static DragThresholdCalculator* Inst();

  void Awake() override;
  // The event system on this object gets max(inches in pixels, minimum pixels) of the device class.
  void Apply();
  // Screen dots per inch times the length, up to the next whole pixel.
  static int ConvertInchesToScreenPixels(float lengthInInches);

  float DragThresholdInInches() const;
  // Stores into the current device class and applies at once.
  void SetDragThresholdInInches(float inches);
  int MinDragThresholdInPixels() const;

  // The statistics box's labels, in order: dpi, inch threshold, pixel threshold (without minimum).
  std::vector<std::string> StatsLabels() const;

  static void Describe(Host::ComponentSchema<DragThresholdCalculator>& s) {
    s.Field("_dragThresholdInInchesMobile", &DragThresholdCalculator::_dragThresholdInInchesMobile)
        .Field("_minThresholdInPixelsMobile", &DragThresholdCalculator::_minThresholdInPixelsMobile)
        .Field("_dragThresholdInInchesStandalone", &DragThresholdCalculator::_dragThresholdInInchesStandalone)
        .Field("_minThresholdInPixelsStandalone", &DragThresholdCalculator::_minThresholdInPixelsStandalone);
  }

 private:
  static bool IsHandheld();
};

}  // namespace Velmora::Input
