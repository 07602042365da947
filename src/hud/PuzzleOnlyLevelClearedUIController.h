// The level-cleared window of the puzzle-only modes (progression Replay or MainMenu): it listens to
// IPuzzleSolved when the active configuration says so at its wake step, opens at once and stops the
// scene's rain. The maker's links and continuing are the story-mode window's (LevelClearedLinks).
#pragma once

#include "hud/LevelClearedUIController.h"

namespace Velmora::UI {

class PuzzleOnlyLevelClearedUIController : public Host::Component {
 public:
  bool IsListening() const { return listening_; }

  // Shows the panel at once and stops the scene's rain: intensity 0, no wind.
  void OpenWindow();
  void OnContinue() { LevelClearedLinks::Continue(*this); }
  void OpenFacebookLink() { LevelClearedLinks::OpenFacebookLink(); }
  void OpenTwitterLink() { LevelClearedLinks::OpenTwitterLink(); }
  void OpenWebsiteLink() { LevelClearedLinks::OpenWebsiteLink(); }

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  static void Describe(Host::ComponentSchema<PuzzleOnlyLevelClearedUIController>& s);

 private:
  bool listening_ = false;
};

}  // namespace Velmora::UI
