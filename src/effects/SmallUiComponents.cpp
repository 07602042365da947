// The build label, the instruction-summary marker and the web links.
#include "effects/GetBuildNumber.h"
#include "effects/InstructionSummary.h"
#include "effects/SocialMediaLinkController.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/application/Application.h"
#include "host/platform/Browser.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"

namespace Velmora {

// Writes the label once on start; a version of 1.4.0 shows as "build: v1.4.0". The text component
// must sit on the same object, since GetComponent looks there.
void GetBuildNumber::Start() {
  auto* label = GetComponent<Host::Text>();
  // Without a label the component only warns, and the rest of the scene carries on.
  if (!label) {
    Host::Log::WarningFormat("GetBuildNumber on {0} has no text label to write to.", gameObject()->name);
    return;
  }
  label->text = "build: v" + Host::Application::version();
}

void SocialMediaLinkController::OpenDravoSite() { Host::Browser::OpenURL(VelmoraWebsite); }
void SocialMediaLinkController::OpenFacebookPage() { Host::Browser::OpenURL(FacebookPage); }
void SocialMediaLinkController::OpenTwitterPage() { Host::Browser::OpenURL(TwitterPage); }
void SocialMediaLinkController::OpenInstagramPage() { Host::Browser::OpenURL(InstagramPage); }

}  // namespace Velmora

// Registration stands outside the namespace, so the types are given with their full names.
HOST_REGISTER_COMPONENT(Velmora::GetBuildNumber)
HOST_REGISTER_COMPONENT(Velmora::InstructionSummary)
HOST_REGISTER_COMPONENT(Velmora::SocialMediaLinkController)
