/*
 * Decides whether one replay start is open and shows the matching thumbnail. The item overload of
 * Initialize works out the lock from the active save and the story manager, then hands the result
 * to the thumbnail overload, which Unlock also uses. A click goes back to whoever supplied the
 * callback, with this item as argument.
 */
#include "extras/StoryElementReplayMenuItem.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"
#include "menus/MainMenuEngine.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "story/StorylineManager.h"

namespace Velmora::UI {

void StoryElementReplayMenuItem::Initialize(const StoryElementReplayItem& item, Click onClick) {
  item_ = item;
  // Stays locked when there is no active save or no story manager to compare against.
  bool locked = true;
  const auto save = MainMenuEngine::ActiveSave();
  auto* story = Story::StorylineManager::IsNull() ? nullptr : Story::StorylineManager::Instance();
  if (save && story) {
    const int position = Story::StorylineManager::GetComparableStoryPosition(Story::StorylineManager::ActiveStoryline().get(),
                                                                             item.storyElementToReplay);
    const int furthest = story->GetFurthestComperableStoryPosition(*save);
    const int playthroughs = save->crossStoryState ? save->crossStoryState->numPlaythroughs : 0;
    // With the furthest position at 5, an element at 4 is open and one at 5 is locked; one
    // finished playthrough opens both.
    locked = position >= furthest && playthroughs < 1;
  }
  Initialize(locked ? item.lockedThumbnail : item.unlockedThumbnail, locked);
  onClick_ = std::move(onClick);
}

void StoryElementReplayMenuItem::Initialize(const std::string& thumbnail, bool locked) {
  locked_ = locked;
  if (auto* b = button.Get()) b->interactable = !locked;
  if (auto* image = thumbnailImage.Get()) {
    image->sprite = thumbnail;
    image->color.a = 1;
  }
}

// Goes through the thumbnail overload, so item_ and the click callback stay as they were set.
void StoryElementReplayMenuItem::Unlock() { Initialize(item_.unlockedThumbnail, false); }

void StoryElementReplayMenuItem::HandleClick() {
  if (onClick_) onClick_(this);
}

void StoryElementReplayMenuItem::Describe(Host::ComponentSchema<StoryElementReplayMenuItem>& s) {
  s.Field("button", &StoryElementReplayMenuItem::button).Field("thumbnailImage", &StoryElementReplayMenuItem::thumbnailImage);
  s.Method("HandleClick", &StoryElementReplayMenuItem::HandleClick);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::StoryElementReplayMenuItem)
