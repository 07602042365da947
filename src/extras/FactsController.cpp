/*
 * Connects the facts tab's buttons to the configured awareness items and runs the confirm step
 * before a fact scene opens. Awake passes the configuration to Initialize, which pairs buttons and
 * items by position. A click stores the selection and shows the window; from there the choice is
 * either viewed or closed, and both clear the selection. While a selection is held, further clicks
 * are ignored.
 */
#include "extras/FactsController.h"

#include "extras/FactItem.h"
#include "extras/ScreenAspect.h"
#include "framework/EngineSwitcher.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "transition/TolvennFactEngineSpecs.h"
#include "transition/UnlocksEngineSpecs.h"
#include "ui/config/KeptGameConfigs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

void FactsController::Awake() {
  // On 4:3 screens the container shrinks to 80 percent in width and height; other shapes keep the
  // authored scale.
  if (IsAspect4x3(MainCameraAspect()))
    if (auto* container = factItemsContainer.Get()) container->transform().localScale = {0.8f, 0.8f, 1};
  // A scene built without the game's start-up (a scene check) has no configuration to show.
  if (const auto* main = MainPrequelConfig()) Initialize(main->gameFlowConfigs.awarenessItems);
}

void FactsController::Initialize(const std::vector<TolvennAwarenessItem>& awarenessItems) {
  // Pairing is by index, so a count mismatch leaves all the buttons uninitialized instead of
  // showing items on the wrong ones. Empty handles count too, as the list size is compared.
  if (awarenessItems.size() != factItems.size()) {
    Host::Log::ErrorFormat("Number of UI Fact Items does not match the number of the Awareness Items: {0} != {1}.",
                           factItems.size(), awarenessItems.size());
    return;
  }
  for (std::size_t i = 0; i < factItems.size(); ++i)
    if (auto* item = factItems[i].Get()) item->Initialize(awarenessItems[i], [this](FactItem* clicked) { OnFactItemClick(clicked); });
}

void FactsController::OnFactItemClick(FactItem* item) {
  // The first click wins until the window is closed: pressing B while A is selected leaves A's
  // description in place.
  if (!selected_.Get()) SelectItem(item);
}

void FactsController::SelectItem(FactItem* item) {
  selected_ = Host::Handle<FactItem>(item);
  // A null item clears the description, and the window is still shown.
  if (auto* label = descriptionLabel.Get()) label->text = item ? item->AwarenessItem().description : std::string();
  if (auto* window = confirmWindow.Get()) window->Show();
}

void FactsController::ViewSelectedItem() {
  FactItem* item = selected_.Get();
  if (!item) return;
  const auto* main = MainPrequelConfig();
  std::shared_ptr<const Host::DialogueDatabase> database;
  // Without a configured database path the pointer stays null and the fact scene specs are built
  // without a database.
  if (main && !main->gameFlowConfigs.factsDialogueDatabase.empty())
    database = Host::DialogueDatabase::Load(main->gameFlowConfigs.factsDialogueDatabase);
  const TolvennAwarenessItem& awareness = item->AwarenessItem();
  // The nested unlocks specs describe where to return: the extras screen, on the tab named by the
  // item.
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::TolvennFactEngineSpecs>(
      awareness, std::move(database), std::make_shared<Transition::UnlocksEngineSpecs>(nullptr, awareness.tabToReturnTo), nullptr));
  // Comes last because clearing the selection earlier would lose the item being viewed.
  CloseConfirmWindow();
}

void FactsController::CloseConfirmWindow() {
  if (auto* window = confirmWindow.Get()) window->Hide();
  // Has to be cleared along with hiding the window, or OnFactItemClick would go on ignoring
  // clicks.
  selected_ = nullptr;
}

void FactsController::UnlockAll() {
  for (const auto& item : factItems)
    if (auto* fact = item.Get()) fact->Unlock();
}

void FactsController::Describe(Host::ComponentSchema<FactsController>& s) {
  s.Field("factItemsContainer", &FactsController::factItemsContainer)
      .Field("descriptionLabel", &FactsController::descriptionLabel)
      .Field("confirmWindow", &FactsController::confirmWindow)
      .Field("factItems", &FactsController::factItems);
  s.Method("ViewSelectedItem", &FactsController::ViewSelectedItem);
  s.Method("CloseConfirmWindow", &FactsController::CloseConfirmWindow);
  s.Method("UnlockAll", &FactsController::UnlockAll);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::FactsController)
