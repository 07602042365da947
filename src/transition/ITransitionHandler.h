// One loading-screen style, selected by its transition type string.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/Delegate.h"
#include "host/loop/World.h"
#include "host/routines/Routine.h"

namespace Velmora {
class IEngine;
}

namespace Velmora::Transition {

class ITransitionHandler {
 public:
  virtual ~ITransitionHandler() = default;

  virtual const std::string& TransitionType() const = 0;
  virtual const std::string& TransitionScene() const = 0;
  // Puts the loading screen up and removes the old content; the manager gives exactly one of the two.
  virtual Host::Routine BeginTransition(std::vector<Host::Scene> scenesToUnload,
                                        std::shared_ptr<IEngine> engineToUnload) = 0;
  // Takes the loading screen down and ends by calling the callback when there is one.
  virtual Host::Routine FinishTransition(Host::Action callback) = 0;
};

}  // namespace Velmora::Transition
