// The secondary engine of a paused screen: no scene of its own; starting it shows the settings panel
// already in the screen's scene, stopping it hides the panel.
#pragma once

#include "framework/SecondaryEngine.h"

namespace Velmora::UI {

class SettingsMenuController;

class SettingsEngine : public SecondaryEngine<SettingsEngine> {
 public:
  // The second argument is not used: a secondary engine never becomes the current one.
  Host::Routine StartEngine(std::shared_ptr<IEngine> parent, NewCurrentEngine) override;
  Host::Routine StopEngine() override;

  std::shared_ptr<IEngine> Parent() const { return parentEngine.lock(); }
  // The panel of the loaded scene; null (and the pause shows nothing) without one.
  static SettingsMenuController* Panel();
};

}  // namespace Velmora::UI
