/*
 * Lets buttons in scene data open fixed web pages: each opener passes one of the class's address
 * constants to the browser, and the schema exposes the openers by name.
 */
#include "effects/SocialMediaLinkController.h"

#include "host/platform/Browser.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

void SocialMediaLinkController::OpenDravoSite() { Host::Browser::OpenURL(VelmoraWebsite); }
void SocialMediaLinkController::OpenFacebookPage() { Host::Browser::OpenURL(FacebookPage); }
void SocialMediaLinkController::OpenTwitterPage() { Host::Browser::OpenURL(TwitterPage); }
void SocialMediaLinkController::OpenInstagramPage() { Host::Browser::OpenURL(InstagramPage); }

// Scene data finds the openers by these strings, so changing one breaks the buttons bound to it,
// while renaming only the C++ method does not. Method returns something that can be chained, which
// lets all four be listed in one statement.
void SocialMediaLinkController::Describe(Host::ComponentSchema<SocialMediaLinkController>& s) {
  s.Method("OpenDravoSite", &SocialMediaLinkController::OpenDravoSite)
      .Method("OpenFacebookPage", &SocialMediaLinkController::OpenFacebookPage)
      .Method("OpenTwitterPage", &SocialMediaLinkController::OpenTwitterPage)
      .Method("OpenInstagramPage", &SocialMediaLinkController::OpenInstagramPage);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::SocialMediaLinkController)
