// The main menu of a demonstration build: three buttons into the story (the player's save, unless
// saving is off), the tutorial and the office puzzle (both on a throw-away in-memory save). It drives
// the storyline and the save itself; it talks to no engine. It needs exactly three main menu items:
// 0 the story, 1 the tutorial, 2 the office puzzle.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class PrequelGameConfig;
struct MainMenuItem;

class MainMenuDemoController : public Host::Component {
 public:
  static constexpr int RequiredMenuItems = 3;

  const PrequelGameConfig* mainGameConfig = nullptr;

  void ContinueToStory();
  void ContinueToTutorial();
  void ContinueToOfficePuzzle();
  // The item's start on a fresh in-memory save with the item's configuration active.
  static void ContinueWithoutSaveBasedOn(const MainMenuItem& item);

  void Awake() override;

  static void Describe(Host::ComponentSchema<MainMenuDemoController>& s);

 private:
  // Item `index` of the main configuration; null, with one error, when it lists fewer.
  const MainMenuItem* ItemAt(int index) const;
};

}  // namespace Velmora::UI
