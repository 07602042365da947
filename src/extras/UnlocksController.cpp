/*
 * Shows one extras page at a time and routes leaving to the engine. Tab choices arrive as a scene
 * button's text, as a button pointer or as an UnlockType over the bus, and all end in the pointer
 * overload of SelectTab, which records the button and switches the pages. Awake opens the bus
 * command and the back handler, and OnDestroy closes them.
 */
#include "extras/UnlocksController.h"

#include "extras/ExtrasKeys.h"
#include "extras/UnlocksEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/UIButton.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

// Covers destruction without a prior OnDestroy; registered_ keeps the bus command from being
// removed twice.
UnlocksController::~UnlocksController() { OnDestroy(); }

void UnlocksController::Awake() {
  registered_ = true;
  // The cast picks the UnlockType overload, since SelectTab alone would be ambiguous.
  Bus::RegisterCommand<ISelectUnlockTab, UnlockType>({this, static_cast<void (UnlocksController::*)(UnlockType)>(&UnlocksController::SelectTab)});
  backHandler_.Register();
}

void UnlocksController::OnDestroy() {
  backHandler_.Deregister();
  // An object that never woke must not remove a command it did not register.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<ISelectUnlockTab, UnlockType>();
}

void UnlocksController::OnTabClick(Host::UIButton* target) {
  if (target && target != selected_.Get()) SelectTab(target);
}

void UnlocksController::OnTabNamed(const std::string& tab) {
  UnlockType type{};
  if (!EnumFromText(tab, type)) {
    Host::Log::ErrorFormat("The extras screen has no tab named '{0}'.", tab);
    return;
  }
  // Indexed by the enum's numeric value, so this order has to match UnlockType: value 1 picks
  // storyTab.
  const Host::Handle<Host::UIButton>* buttons[] = {&factsTab, &storyTab, &tolvennsTab, &endTraffickingTab};
  OnTabClick(buttons[static_cast<int>(type)]->Get());
}

void UnlocksController::SelectTab(Host::UIButton* tab) {
  selected_ = Host::Handle<Host::UIButton>(tab);
  const std::pair<Host::UIButton*, Host::GameObject*> pages[] = {{factsTab.Get(), factsContent.Get()},
                                                                 {storyTab.Get(), storyContent.Get()},
                                                                 {tolvennsTab.Get(), tolvennsContent.Get()},
                                                                 {endTraffickingTab.Get(), endTraffickingContent.Get()}};
  // Every page is set, not just the old and new ones, so the result doesn't depend on what was
  // active before. A null tab matches no button and turns all the pages off.
  for (const auto& [button, content] : pages)
    if (content) content->SetActive(button && button == tab);
}

void UnlocksController::SelectTab(UnlockType tab) {
  switch (tab) {
    case UnlockType::Facts: SelectTab(factsTab.Get()); break;
    case UnlockType::Story: SelectTab(storyTab.Get()); break;
    case UnlockType::Tolvenns: SelectTab(tolvennsTab.Get()); break;
    case UnlockType::EndTrafficking: SelectTab(endTraffickingTab.Get()); break;
    default: break;
  }
}

void UnlocksController::ExitToMainMenu() {
  if (auto* engine = UnlocksEngine::Current()) engine->ExitToMainMenu();
}

void UnlocksController::Describe(Host::ComponentSchema<UnlocksController>& s) {
  s.Field("factsTab", &UnlocksController::factsTab)
      .Field("storyTab", &UnlocksController::storyTab)
      .Field("tolvennsTab", &UnlocksController::tolvennsTab)
      .Field("endTraffickingTab", &UnlocksController::endTraffickingTab)
      .Field("factsContent", &UnlocksController::factsContent)
      .Field("storyContent", &UnlocksController::storyContent)
      .Field("tolvennsContent", &UnlocksController::tolvennsContent)
      .Field("endTraffickingContent", &UnlocksController::endTraffickingContent)
      .Field("selectedTabColor", &UnlocksController::selectedTabColor)
      .Field("unselectedTabColor", &UnlocksController::unselectedTabColor);
  // The scene's "OnTabClick" is bound to the text form, because the scene passes a tab name and
  // not a button pointer.
  s.Method("OnTabClick", &UnlocksController::OnTabNamed);
  s.Method("ExitToMainMenu", &UnlocksController::ExitToMainMenu);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::UnlocksController)
