// The back key of a screen without a panel open: pauses the current engine (opening the settings
// panel), only while the screen's settings button can be pressed.
#pragma once

#include "effects/IBackButtonHandler.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "menus/BackHandlerRegistration.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class OpenSettingsMenuButton;

class PauseGameOnBackPress : public Host::Component, public IBackButtonHandler {
 public:
  Host::Handle<OpenSettingsMenuButton> settingsButton;

  PauseGameOnBackPress() : backHandler_(this) {}
  ~PauseGameOnBackPress() override { backHandler_.Deregister(); }

  std::string BackHandlerName() const override { return "PauseGameOnBackPress"; }
  int BackHandlerPriority() const override { return 0; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::MultiUse; }
  void HandleBackAction() override;

  void Awake() override { backHandler_.Register(); }
  void OnDestroy() override { backHandler_.Deregister(); }

  static void Describe(Host::ComponentSchema<PauseGameOnBackPress>& s);

 private:
  BackHandlerRegistration backHandler_;
};

}  // namespace Velmora::UI
