/*
 * Registers the per-character override controls as a component and binds each of its four handles
 * to a schema field of the same name.
 */
#include "dialogue/DialogueActorOverrides.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::DialogueActorOverrides)

namespace Velmora::Dialogue {

void DialogueActorOverrides::Describe(Host::ComponentSchema<DialogueActorOverrides>& s) {
  using O = DialogueActorOverrides;
  s.Field("subtitleLine", &O::subtitleLine)
      .Field("continueButton", &O::continueButton)
      .Field("subtitleReminder", &O::subtitleReminder)
      .Field("responseMenu", &O::responseMenu);
}

}  // namespace Velmora::Dialogue
