#include "tutorial/TutorialHintHooks.h"

namespace Velmora::Tutorial {

TutorialHintHooks& TutorialHintHooks::Bindings() {
  static TutorialHintHooks hooks;
  return hooks;
}

}  // namespace Velmora::Tutorial
