// Pixel drag threshold from dots per inch.
#include "input/DragThresholdCalculator.h"

#include <algorithm>
#include <cmath>

#include "host/core/Format.h"
#include "host/core/Statics.h"
#include "host/input/Device.h"
#include "host/input/EventSystem.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"

namespace Velmora::Input {

namespace {
// Turns a length in inches into the pixel drag threshold of the event system on the same object.
// Waking makes the component the latest one and applies the threshold, and storing new inches
// applies it again. The device class is asked for on each read or write, so the handheld and
// standalone values never mix.
Host::Handle<DragThresholdCalculator>& Latest() {
  static Host::Handle<DragThresholdCalculator> latest;
  static Host::StaticReset reset([] { latest = {}; });
  return latest;
}
}  // namespace

DragThresholdCalculator* DragThresholdCalculator::Inst() { return Latest().Get(); }

bool DragThresholdCalculator::IsHandheld() { return Host::Device::deviceType() == Host::DeviceType::Handheld; }

void DragThresholdCalculator::Awake() {
  Latest() = Host::Handle<DragThresholdCalculator>(this);
  StatsScale = 1;
  Apply();
}

int DragThresholdCalculator::ConvertInchesToScreenPixels(float lengthInInches) {
  const float pixels = Host::Screen::dpi() * lengthInInches;
  // Rounding up keeps a small positive length from becoming 0: at 96 dpi, 0.05 inch is 4.8 pixels
  // and gives 5.
  return static_cast<int>(std::ceil(pixels));
}

float DragThresholdCalculator::DragThresholdInInches() const {
  return IsHandheld() ? _dragThresholdInInchesMobile : _dragThresholdInInchesStandalone;
}

void DragThresholdCalculator::SetDragThresholdInInches(float inches) {
  (IsHandheld() ? _dragThresholdInInchesMobile : _dragThresholdInInchesStandalone) = inches;
  Apply();
}

int DragThresholdCalculator::MinDragThresholdInPixels() const {
  return IsHandheld() ? _minThresholdInPixelsMobile : _minThresholdInPixelsStandalone;
}

void DragThresholdCalculator::Apply() {
  auto* eventSystem = gameObject()->GetComponent<Host::EventSystem>();
  if (!eventSystem) return;
  // The minimum takes over on coarse screens: at 72 dpi, 0.05 inch gives 4 pixels, so a minimum of
  // 5 wins, while at 326 dpi the result is 17.
  eventSystem->pixelDragThreshold =
      std::max(ConvertInchesToScreenPixels(DragThresholdInInches()), MinDragThresholdInPixels());
}

std::vector<std::string> DragThresholdCalculator::StatsLabels() const {
  return {Host::Format("dpi: {0}", Host::Screen::dpi()), Host::Format("inchThreshold: {0}", DragThresholdInInches()),
          Host::Format("pixelThreshold: {0}", ConvertInchesToScreenPixels(DragThresholdInInches()))};
}

}  // namespace Velmora::Input

HOST_REGISTER_COMPONENT(Velmora::Input::DragThresholdCalculator)
