// Brings the HUD in when a puzzle's working phase begins: the shelf with every piece (interaction
// on), the clue panel at clue 1 with all clues, the bar. A puzzle whose conversations stage the HUD
// themselves (the tutorial, scripted introductions) leaves showOnWorkingPhase off in its scene.
#pragma once

#include "host/objects/Component.h"
#include "persistence/FlowState.h"
#include "puzzle/PuzzleEngineSpecs.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class PuzzleHudOpener : public Host::Component {
 public:
  bool showOnWorkingPhase = true;

  static void Describe(Host::ComponentSchema<PuzzleHudOpener>& s);

  void OpenHud();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWorkingPhase() { OpenHud(); }
  void OnStarted(Puzzle::PuzzleLoadMode mode, FlowState state);

  bool registered_ = false;
};

}  // namespace Velmora::UI
