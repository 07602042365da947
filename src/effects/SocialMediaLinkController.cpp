#include "effects/SocialMediaLinkController.h"

#include "host/platform/Browser.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

void SocialMediaLinkController::OpenDravoSite() { Host::Browser::OpenURL(VelmoraWebsite); }
void SocialMediaLinkController::OpenFacebookPage() { Host::Browser::OpenURL(FacebookPage); }
void SocialMediaLinkController::OpenTwitterPage() { Host::Browser::OpenURL(TwitterPage); }
void SocialMediaLinkController::OpenInstagramPage() { Host::Browser::OpenURL(InstagramPage); }

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::SocialMediaLinkController)
