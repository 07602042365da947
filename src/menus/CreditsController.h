// The credits window of the settings panel: opening it hides the panel (as its trigger), starts the
// text at the top and scrolls it down slowly; closing it (button or back key) gives the panel back.
#pragma once

#include <string>

#include "effects/IBackButtonHandler.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/routines/YieldInstruction.h"
#include "menus/BackHandlerRegistration.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class ScrollRect;
}  // namespace Host

namespace Velmora::UI {

class SettingsMenuController;

class CreditsController : public Host::Component, public IBackButtonHandler, public IHideableElement {
 public:
  Host::Handle<SettingsMenuController> settingsMenu;
  Host::Handle<Host::ScrollRect> creditsScrollRect;
  float autoScrollSpeed = 0.02f;  // normalised scroll units per second: the whole text in 50 s
  float creditsWindowAnimationDuration = 0;
  float settingsMenuAnimationDuration = 0;

  CreditsController() : backHandler_(this) {}
  ~CreditsController() override;

  Host::AnimatedElement* Element() const;
  bool IsVisible() const;

  void Open();
  void Close();
  void StoreStateAndHide(IHideableElement* trigger) override;
  void RestoreStateAndShow(IHideableElement* trigger) override;

  std::string BackHandlerName() const override { return "CreditsController"; }
  int BackHandlerPriority() const override { return 2; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::SingleUse; }
  void HandleBackAction() override { Close(); }

  void Awake() override;
  void OnDestroy() override { backHandler_.Deregister(); }

  static void Describe(Host::ComponentSchema<CreditsController>& s);

 private:
  Host::Routine OpenRoutine();
  Host::Routine AutoScroll();
  Host::Routine CloseRoutine();

  IHideableElement* hiddenBy_ = nullptr;
  bool wasVisible_ = false;
  Host::RoutineHandle openRoutine_;
  BackHandlerRegistration backHandler_;
};

}  // namespace Velmora::UI
