/*
 * Chooses the button layout for the screen shape, collects that layout's buttons and pairs them
 * with the configured chapter items. A click stores the selection and opens the confirmation
 * window; confirming passes the item's story element to the current unlocks engine. Closing the
 * window clears the selection, which has to happen before another button can be selected.
 */
#include "extras/StoryElementReplayController.h"

#include "extras/ScreenAspect.h"
#include "extras/StoryElementReplayMenuItem.h"
#include "extras/UnlocksEngine.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Text.h"
#include "story/StorylineManager.h"
#include "ui/config/KeptGameConfigs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

namespace {
// Visits a parent before its children and children in index order, so the hierarchy order of the
// buttons decides which configured item each one receives.
void CollectButtons(Host::Transform& root, std::vector<Host::Handle<StoryElementReplayMenuItem>>& into) {
  if (auto* item = root.gameObject()->GetComponent<StoryElementReplayMenuItem>()) into.emplace_back(item);
  for (int i = 0; i < root.childCount(); ++i) CollectButtons(*root.GetChild(i), into);
}
}  // namespace

void StoryElementReplayController::Awake() {
  if (!Story::StorylineManager::IsNull()) Story::StorylineManager::Instance()->InitializeFromSave();
  // A 1024 by 768 view has aspect 1.333 and takes the 4:3 layout; 1280 by 1024 gives 1.25 and
  // takes the default.
  const bool is4x3 = IsAspect4x3(MainCameraAspect());
  Host::GameObject* used = is4x3 ? aspect4x3Root.Get() : defaultRoot.Get();
  if (auto* root = aspect4x3Root.Get()) root->SetActive(is4x3);
  if (auto* root = defaultRoot.Get()) root->SetActive(!is4x3);
  // CollectButtons appends, so old entries must go first or the count would no longer match the
  // items.
  buttons_.clear();
  // Buttons come from the layout in use alone, so each layout needs as many buttons as there are
  // configured items.
  if (used) CollectButtons(used->transform(), buttons_);
  if (const auto* main = MainPrequelConfig()) Initialize(main->gameFlowConfigs.chapterUnlockItems);
}

void StoryElementReplayController::Initialize(const std::vector<StoryElementReplayItem>& items) {
  // A mismatch leaves all the buttons uninitialized, since pairing by index could attach the wrong
  // chapter. A missing layout root ends here too when items are configured, with a button count of
  // 0.
  if (buttons_.size() != items.size()) {
    Host::Log::ErrorFormat("Number of UI Chapter Unlock Menu Items does not match the number of Chapter Unlock Items: {0} != {1}.",
                           buttons_.size(), items.size());
    return;
  }
  for (std::size_t i = 0; i < buttons_.size(); ++i)
    if (auto* button = buttons_[i].Get())
      button->Initialize(items[i], [this](StoryElementReplayMenuItem* clicked) { OnChapterMenuItemClicked(clicked); });
}

void StoryElementReplayController::OnChapterMenuItemClicked(StoryElementReplayMenuItem* item) {
  if (item != selected_.Get()) SelectItem(item);
}

void StoryElementReplayController::SelectItem(StoryElementReplayMenuItem* item) {
  // An earlier selection stays until the window is closed, so the description and the element to
  // replay cannot drift apart.
  if (selected_.Get()) return;
  selected_ = Host::Handle<StoryElementReplayMenuItem>(item);
  if (auto* label = descriptionLabel.Get()) label->text = item ? item->UnlockItem().description : std::string();
  if (auto* window = confirmationWindow.Get()) window->Show();
}

void StoryElementReplayController::ReplayStoryElement(StoryElementReplayMenuItem* item) {
  // Does nothing without a current unlocks engine or an item.
  if (auto* engine = UnlocksEngine::Current(); engine && item) engine->ReplayStoryElement(item->UnlockItem().storyElementToReplay);
}

void StoryElementReplayController::ReplaySelectedItem() {
  StoryElementReplayMenuItem* item = selected_.Get();
  if (!item) return;
  ReplayStoryElement(item);
  // Runs whether or not an engine took the request, so the window closes and the selection is
  // cleared either way.
  CloseConfirmationWindow();
}

void StoryElementReplayController::CloseConfirmationWindow() {
  selected_ = nullptr;
  if (auto* window = confirmationWindow.Get()) window->Hide();
}

void StoryElementReplayController::UnlockAll() {
  // Reaches the buttons collected in Awake, so the layout that was switched off is left alone.
  for (const auto& button : buttons_)
    if (auto* item = button.Get()) item->Unlock();
}

void StoryElementReplayController::Describe(Host::ComponentSchema<StoryElementReplayController>& s) {
  s.Field("defaultRoot", &StoryElementReplayController::defaultRoot)
      .Field("aspect4x3Root", &StoryElementReplayController::aspect4x3Root)
      .Field("descriptionLabel", &StoryElementReplayController::descriptionLabel)
      .Field("confirmationWindow", &StoryElementReplayController::confirmationWindow);
  s.Method("ReplaySelectedItem", &StoryElementReplayController::ReplaySelectedItem);
  s.Method("CloseConfirmationWindow", &StoryElementReplayController::CloseConfirmationWindow);
  s.Method("UnlockAll", &StoryElementReplayController::UnlockAll);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::StoryElementReplayController)
