/*
 * Gives each of the four link slots a parameterless method that opens its address in the browser,
 * and registers those methods by name with the component schema. The component keeps no state of
 * its own.
 */
#include "extras/EndTraffickingController.h"

#include "host/platform/Browser.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::UI {

// Method names count from 1 and the array from 0, so link 1 is entry 0; reordering the array
// changes which page a button opens.
void EndTraffickingController::OpenConservationLink1() { Host::Browser::OpenURL(ConservationLinks[0]); }
void EndTraffickingController::OpenConservationLink2() { Host::Browser::OpenURL(ConservationLinks[1]); }
void EndTraffickingController::OpenConservationLink3() { Host::Browser::OpenURL(ConservationLinks[2]); }
void EndTraffickingController::OpenConservationLink4() { Host::Browser::OpenURL(ConservationLinks[3]); }

void EndTraffickingController::Describe(Host::ComponentSchema<EndTraffickingController>& s) {
  // The registered name is a separate string, so renaming the C++ method does not change it.
  s.Method("OpenConservationLink1", &EndTraffickingController::OpenConservationLink1);
  s.Method("OpenConservationLink2", &EndTraffickingController::OpenConservationLink2);
  s.Method("OpenConservationLink3", &EndTraffickingController::OpenConservationLink3);
  s.Method("OpenConservationLink4", &EndTraffickingController::OpenConservationLink4);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::EndTraffickingController)
