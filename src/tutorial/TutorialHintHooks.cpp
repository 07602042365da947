/*
 * Supplies callable slots that forward tutorial requests to the hint mode. Each slot looks up its
 * controller, window or markers when called and holds no pointer to them, so the same bindings
 * keep working after a scene change.
 */
#include "tutorial/TutorialHintHooks.h"

#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "hintmode/HintModeController.h"
#include "hintmode/HintPurchaseController.h"
#include "hints/EnvironmentHintIndicator.h"
#include "hints/HintIndicator.h"
#include "hints/IEnvironmentHintTarget.h"

namespace Velmora::Tutorial {

namespace {

using Puzzle::Hints::HintModeController;

HintModeController* LiveHintMode() {
  if (!GrandCentralDispatch::IsRequestRegistered<HintModeController>()) return nullptr;
  return GrandCentralDispatch::Request<HintModeController>();
}

// With keep set to "Gate", an environment marker whose target has that name is passed over. Other
// markers are switched, including those that fail the cast or have no target.
void EnableHintIndicators(bool enable, const std::string& keep) {
  // A copy: switching a marker runs no callback, but the list must not move under the walk either.
  const std::vector<Puzzle::Hints::HintIndicator*> markers = InstancesTracker<Puzzle::Hints::HintIndicator>::Instances();
  for (Puzzle::Hints::HintIndicator* marker : markers) {
    if (!keep.empty())
      if (auto* env = dynamic_cast<Puzzle::Hints::EnvironmentHintIndicator*>(marker))
        if (auto* target = env->Target.Get(); target && target->Name() == keep) continue;
    marker->Enable(enable);
  }
}

}  // namespace

TutorialHintHooks TutorialHintHooks::HintMode() {
  TutorialHintHooks hooks;
  hooks.toggleHintMode = [] {
    if (HintModeController* mode = LiveHintMode()) mode->ToggleHintMode();
  };
  hooks.animateHintButton = [] {
    if (HintModeController* mode = LiveHintMode()) mode->AnimateHintButton();
  };
  hooks.enableHintIndicators = &EnableHintIndicators;
  hooks.showHintWindow = [] {
    // With no window, First() gives null and the call does nothing.
    if (auto* window = Puzzle::Hints::HintPurchaseController::First()) window->Show();
  };
  return hooks;
}

// The slots are filled on the first call and returned by reference, so replacing one affects all
// later callers.
TutorialHintHooks& TutorialHintHooks::Bindings() {
  static TutorialHintHooks hooks = HintMode();
  return hooks;
}

}  // namespace Velmora::Tutorial
