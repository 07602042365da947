// The extras screen's frame: the four tab buttons and their pages (one page active, the one of the
// selected tab), the exit button and the back key, both back to the main menu.
//
// Bus, from Awake until OnDestroy: Command<ISelectUnlockTab, UnlockType>; the back handler
// "UnlocksController" (priority 0, multi-use).
#pragma once

#include <string>

#include "effects/IBackButtonHandler.h"
#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/ui/UIButton.h"
#include "menus/BackHandlerRegistration.h"
#include "ui/config/ConfigEnums.h"

namespace Host {
template <class T>
class ComponentSchema;
class GameObject;
class UIButton;
}  // namespace Host

namespace Velmora::UI {

class UnlocksController : public Host::Component, public IBackButtonHandler {
 public:
  Host::Handle<Host::UIButton> factsTab;
  Host::Handle<Host::UIButton> storyTab;
  Host::Handle<Host::UIButton> tolvennsTab;
  Host::Handle<Host::UIButton> endTraffickingTab;
  Host::Handle<Host::GameObject> factsContent;
  Host::Handle<Host::GameObject> storyContent;
  Host::Handle<Host::GameObject> tolvennsContent;
  Host::Handle<Host::GameObject> endTraffickingContent;
  // Authored for the tab buttons' looks; the code does not apply them.
  Host::Color selectedTabColor = Host::Color::white();
  Host::Color unselectedTabColor = Host::Color::white();

  UnlocksController() : backHandler_(this) {}
  ~UnlocksController() override;

  Host::UIButton* SelectedTab() const { return selected_.Get(); }

  // A tab button was pressed: selected unless it already is.
  void OnTabClick(Host::UIButton* target);
  // The scene's form: the tab by its UnlockType name ("Facts", "Story", "Tolvenns", "EndTrafficking").
  void OnTabNamed(const std::string& tab);
  void SelectTab(Host::UIButton* tab);
  // Values outside the four tabs are ignored.
  void SelectTab(UnlockType tab);
  void ExitToMainMenu();

  std::string BackHandlerName() const override { return "UnlocksController"; }
  int BackHandlerPriority() const override { return 0; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::MultiUse; }
  void HandleBackAction() override { ExitToMainMenu(); }

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<UnlocksController>& s);

 private:
  Host::Handle<Host::UIButton> selected_;
  BackHandlerRegistration backHandler_;
  bool registered_ = false;
};

}  // namespace Velmora::UI
