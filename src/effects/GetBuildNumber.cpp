/*
 * Fills the label once at start; BuildText is static and needs neither a component nor a label, so
 * other callers can get the same text.
 */
#include "effects/GetBuildNumber.h"

#include "host/core/Log.h"
#include "host/application/Application.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"

namespace Velmora {

void GetBuildNumber::Start() {
  auto* label = GetComponent<Host::Text>();
  // Without a label the text is not built at all.
  if (!label) {
    Host::Log::WarningFormat("GetBuildNumber on {0} has no text label to write to.", gameObject()->name);
    return;
  }
  label->text = BuildText();
}

std::string GetBuildNumber::BuildText() { return "build: v" + Host::Application::version(); }

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::GetBuildNumber)
