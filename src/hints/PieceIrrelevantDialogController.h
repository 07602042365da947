// A notice dialog shown and hidden by scene wiring, running an optional action once hidden.
#pragma once

#include "host/core/Delegate.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle::Hints {

class PieceIrrelevantDialogController : public Host::Component {
 public:
  void Show() { Show(Host::Action{}); }
  void Show(Host::Action onCloseCallback);
  // Deactivates the dialog, then runs the stored action.
  void Hide();

  static void Describe(Host::ComponentSchema<PieceIrrelevantDialogController>& s);

 private:
  Host::Action onClose;
};

}  // namespace Velmora::Puzzle::Hints
