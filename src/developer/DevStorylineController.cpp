/*
 * Lists the storyline as a scrolling column of buttons and starts the story at the one clicked.
 * Enabling flattens chapters and their elements into one list, which the drawing pass shows in
 * that order. A click hands its element to the storyline manager.
 */
#include "developer/DevStorylineController.h"

#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/imgui/ImmediateGui.h"
#include "host/loop/World.h"
#include "host/resources/Resources.h"
#include "puzzle/PuzzleStoryElement.h"
#include "story/StorylineManager.h"
#include "ui/config/PrequelGameConfig.h"

HOST_REGISTER_COMPONENT(Velmora::Developer::DevStorylineController)

namespace Velmora::Developer {

namespace {
constexpr float ButtonWidth = 320;
constexpr float ButtonHeight = 28;
}  // namespace

std::shared_ptr<const Story::Storyline> DevStorylineController::StorylineAsset() {
  // Only a successful load is kept; after a failure the next call tries again.
  if (_storyline) return _storyline;
  // The configuration's storyline has first claim. If the request, the configuration, its type or
  // the path is missing, or the load fails, the fixed path below is used.
  if (GrandCentralDispatch::IsRequestRegistered<GameConfig>())
    if (auto* config = GrandCentralDispatch::Request<GameConfig>())
      if (const auto* prequel = config->As<UI::PrequelGameConfig>(); prequel && !prequel->gameFlowConfigs.storyline.empty())
        _storyline = Host::Resources::Load<Story::Storyline>(prequel->gameFlowConfigs.storyline);
  if (!_storyline) _storyline = Host::Resources::Load<Story::Storyline>(StorylineResPath);
  return _storyline;
}

void DevStorylineController::OnEnable() {
  // Rebuilt on each enable; without the clear, enabling again would list everything twice.
  entries_.clear();
  if (const auto storyline = StorylineAsset()) {
    for (const auto& chapter : storyline->chapters) {
      entries_.push_back({Host::Format(" {0}{1}", "", chapter->nameId), ChapterColor, chapter});
      for (const auto& element : chapter->storyElements) {
        const bool puzzle = dynamic_cast<const Puzzle::PuzzleStoryElement*>(element.get()) != nullptr;
        entries_.push_back({Host::Format(" {0}{1}", "        ", element->nameId), puzzle ? PuzzleColor : CutsceneColor, element});
      }
    }
  }
  Host::ImmediateGui::AttachTo(gameObject()->world());
  Host::ImmediateGui::AddDrawer({this, &DevStorylineController::OnGUI});
}

void DevStorylineController::OnDisable() { Host::ImmediateGui::RemoveDrawer({this, &DevStorylineController::OnGUI}); }

void DevStorylineController::OnGUI() {
  // The content height follows the entry count: 10 entries make 280.
  Host::ImmediateGui::BeginScrollView(Host::Rect(0, 0, ButtonWidth, ButtonHeight * static_cast<float>(entries_.size())));
  // Copied: a click may switch engines and end this menu inside the pass.
  const auto entries = entries_;
  float y = 0;
  // After a click the loop touches only locals, so it can finish even if this component is gone.
  for (const auto& entry : entries) {
    if (Host::ImmediateGui::Button(Host::Rect(0, y, ButtonWidth, ButtonHeight), entry.label, entry.color))
      OnButtonClick(*entry.element);
    y += ButtonHeight;
  }
  Host::ImmediateGui::EndScrollView();
}

void DevStorylineController::OnButtonClick(const Story::StoryElement& storyElement) {
  const Story::StoryElement* target = &storyElement;
  // A chapter is not a jump target itself; its first element stands in for it.
  if (const auto* chapter = dynamic_cast<const Story::Chapter*>(target)) {
    if (chapter->storyElements.empty()) {
      Host::Log::Error("Chapter contains no story elements. Can't jump to chapter.");
      return;
    }
    target = chapter->storyElements.front().get();
  }
  auto* story = Story::StorylineManager::Instance();
  if (!story) return;
  // The position must be set first, because the continue call takes no element and starts from the
  // current one.
  story->SetCurrentStoryElement(target);
  story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::Normal);
}

}  // namespace Velmora::Developer
