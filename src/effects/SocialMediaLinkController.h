// Opens the maker's web site and social pages in the system's browser (bound to buttons).
#pragma once

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

class SocialMediaLinkController : public Host::Component {
 public:
  static constexpr const char* VelmoraWebsite = "https://www.velmora-game.com";
  static constexpr const char* FacebookPage = "https://www.facebook.com/velmoragame";
  static constexpr const char* TwitterPage = "https://twitter.com/velmoragame";
  static constexpr const char* InstagramPage = "https://www.instagram.com/velmoragame";

  void OpenDravoSite();
  void OpenFacebookPage();
  void OpenTwitterPage();
  void OpenInstagramPage();

  // The four openers are bound to buttons in scene data.
  static void Describe(Host::ComponentSchema<SocialMediaLinkController>& s);
};

}  // namespace Velmora
