// The two level-cleared windows of a solved puzzle, each on the object of its window panel (an
// AnimatedElement). Whether a window listens to IPuzzleSolved is decided once, when it wakes, by the
// active configuration: the story-mode window with progression Continue and the win screen not
// suppressed, the puzzle-only window with Replay or MainMenu. Disabled, a window stops listening for
// good. Continuing hides the panel and broadcasts ILevelClearedWindowClosed.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class GameObject;
class Text;
}  // namespace Host

namespace Velmora::UI {

// Broadcast<ILevelClearedWindowClosed>: the player continued from a level-cleared window.
struct ILevelClearedWindowClosed {};

// The maker's pages, shared by both windows.
class LevelClearedLinks {
 public:
  static constexpr const char* FacebookPage = "https://www.facebook.com/velmoragame";
  static constexpr const char* TwitterPage = "https://twitter.com/velmoragame";
  static constexpr const char* Website = "https://www.velmora-game.example";

  static void OpenFacebookLink();
  static void OpenTwitterLink();
  static void OpenWebsiteLink();
  // Hides the panel (animated), then the broadcast.
  static void Continue(Host::Component& window);
};

class LevelClearedUIController : public Host::Component {
 public:
  Host::Handle<Host::AnimatedElement> levelClearMessage;
  Host::Handle<Host::GameObject> unlockedAnimalCell;
  Host::Handle<Host::Text> TimeDisplay;
  Host::Handle<Host::Text> MoveDisplay;
  Host::Handle<Host::Text> UnlockedAnimalName;
  Host::Handle<Host::Text> UnlockedAnimalSpecies;
  float timeToOpenWindowInSeconds = 1.5f;
  bool unlockedAnimal = false;

  bool IsListening() const { return listening_; }

  void OpenMessage();
  void OnContinue() { LevelClearedLinks::Continue(*this); }
  void OpenFacebookLink() { LevelClearedLinks::OpenFacebookLink(); }
  void OpenTwitterLink() { LevelClearedLinks::OpenTwitterLink(); }
  void OpenWebsiteLink() { LevelClearedLinks::OpenWebsiteLink(); }
  void OpenReviewLink();
  void OpenKickstaterLink();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

  static void Describe(Host::ComponentSchema<LevelClearedUIController>& s);

 private:
  Host::Routine OpenMessageRoutine();

  bool listening_ = false;
};

}  // namespace Velmora::UI
