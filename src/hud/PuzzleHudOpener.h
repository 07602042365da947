// Puts the shelf and the clue panel away while the scene wakes (the pre-puzzle conversation plays
// over an empty screen) and brings them in when a puzzle's working phase begins: the shelf with every
// piece (interaction on), the clue panel at clue 1 with all clues. A scene whose conversations stage
// the HUD themselves (the tutorial, scripted introductions) leaves showOnWorkingPhase off.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "persistence/FlowState.h"
#include "puzzle/PuzzleEngineSpecs.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
}  // namespace Host

namespace Velmora::UI {

class PuzzleHudOpener : public Host::Component {
 public:
  bool showOnWorkingPhase = true;
  Host::Handle<Host::AnimatedElement> shelfPanel;
  Host::Handle<Host::AnimatedElement> cluePanel;
  Host::Handle<Host::AnimatedElement> clueDecor;

  static void Describe(Host::ComponentSchema<PuzzleHudOpener>& s);

  void OpenHud();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWorkingPhase() { OpenHud(); }
  void OnStarted(Velmora::Puzzle::PuzzleLoadMode mode, FlowState state);

  bool registered_ = false;
};

}  // namespace Velmora::UI
