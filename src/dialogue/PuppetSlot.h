// One place of the dialogue stage. Its occupant slides in from where it stands and is parented to
// the slot when it arrives.
#pragma once

#include "dialogue/DialogueSlot.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Dialogue {

class IPuppet;

class PuppetSlot : public Host::Component {
 public:
  DialogueSlot slotID = DialogueSlot::LeftPrimary;

  static void Describe(Host::ComponentSchema<PuppetSlot>& s);

  IPuppet* Puppet() const { return puppet; }
  int LayerOrder() const { return layerOrder; }

  // Takes the puppet and slides it into place over the duration (doubled when it comes from a slot
  // on the other side); it is parented here when it arrives, if it still holds this place then.
  void SetPuppetSlide(IPuppet* puppet, float slideEffectDuration, PuppetSlot* previousSlot, bool flip);
  // Takes the puppet and places it at once.
  void SetPuppet(IPuppet* puppet, bool flip);
  // Parents the occupant here at its offset for this place, then flips it when asked.
  void SetPuppetPosition(bool flip);
  // The occupant turns invisible and leaves the place; the former occupant, or null.
  IPuppet* RemovePuppet();
  void SetLayerOrder(int order);

 private:
  void Take(IPuppet* newPuppet);

  IPuppet* puppet = nullptr;  // puppets live under the stage for the scene's life; the stage owns them
  int layerOrder = 0;
};

}  // namespace Velmora::Dialogue
