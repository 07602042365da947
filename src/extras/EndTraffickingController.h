// The extras screen's conservation page: four buttons, each opening one organisation's web page.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class EndTraffickingController : public Host::Component {
 public:
  static constexpr const char* ConservationLinks[4] = {
      "https://www.traffic.org", "https://www.worldwildlife.org/initiatives/wildlife-conservation",
      "https://www.savethepangolins.org", "https://www.iucn.org"};

  void OpenConservationLink1();
  void OpenConservationLink2();
  void OpenConservationLink3();
  void OpenConservationLink4();

  static void Describe(Host::ComponentSchema<EndTraffickingController>& s);
};

}  // namespace Velmora::UI
