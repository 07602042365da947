// The two counters of the HUD bar.
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"
#include "hud/MoveLimitUI.h"
#include "hud/TimeLimitUI.h"

namespace Velmora::UI {

namespace {
// A label object without a Text component is skipped, and the new value is simply not shown.
void Write(const Host::Component& label, std::string text) {
  if (auto* t = label.GetComponent<Host::Text>()) t->text = std::move(text);
}
}  // namespace

void MoveLimitUI::UpdateMoveLimit(int movesLeft) { Write(*this, Format(movesLeft)); }

// Expects zero or more seconds. 65 gives "Time: 1:05", the zero padding the single digit; minutes
// do not roll over into hours, so 3600 gives "Time: 60:00".
std::string TimeLimitUI::Format(int totalTimeInSeconds) {
  const int seconds = totalTimeInSeconds % 60;
  return "Time: " + std::to_string(totalTimeInSeconds / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

void TimeLimitUI::UpdateTimeLimit(int totalTimeInSeconds) { Write(*this, Format(totalTimeInSeconds)); }

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::MoveLimitUI)
HOST_REGISTER_COMPONENT(Velmora::UI::TimeLimitUI)
