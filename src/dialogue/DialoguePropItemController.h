// A dialogue prop's fades: every interface graphic on the prop and its active descendants, 1.5 s.
#pragma once

#include <vector>

#include "host/core/Delegate.h"
#include "host/objects/Component.h"

namespace Host {
class Graphic;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class DialoguePropItemController : public Host::Component {
 public:
  static constexpr float FadeDurationInSec = 1.5f;

  static void Describe(Host::ComponentSchema<DialoguePropItemController>& s);

  // From alpha 0 to 1.
  void FadeIn();
  // From alpha 1 to 0; onComplete runs when the last graphic's fade ends (at once, with a warning,
  // when the prop has no graphics).
  void FadeOut(Host::Action onComplete);

 private:
  std::vector<Host::Graphic*> Sprites() const;
};

}  // namespace Velmora::Dialogue
