/*
 * Finds a story element by id, then resumes it from the save or jumps to it. StartStory remembers
 * the engine current at that moment, and StoryRunning compares the current engine with it.
 */
#include "story/StoryLauncher.h"

#include "framework/EngineSwitcher.h"
#include "host/core/Log.h"
#include "persistence/ActiveGameSave.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "story/StorylineManager.h"

namespace Velmora::Story {

namespace {
// The engine current when the story was asked to start; the story runs once another one has started.
std::weak_ptr<IEngine>& EngineBeforeStart() {
  // Held weakly, so remembering the engine does not keep it alive.
  static std::weak_ptr<IEngine> engine;
  return engine;
}
}  // namespace

bool StoryLauncher::StartStory(const std::string& storyElementId) {
  auto* story = StorylineManager::Instance();
  const auto storyline = StorylineManager::ActiveStoryline();
  const StoryElement* target = nullptr;
  if (storyline)
    for (const auto& chapter : storyline->chapters)
      for (const auto& element : chapter->storyElements)
        if (!target && element->nameId == storyElementId) target = element.get();
  if (!story || !target) {
    Host::Log::ErrorFormat("No story element named '{0}' could be started.", storyElementId);
    return false;
  }
  // Must be recorded before the story continues, since that may switch engines.
  EngineBeforeStart() = EngineSwitcher::CurrentEngine();
  story->InitializeFromSave();
  const TolvennsPuzzleGameSave* game = ActiveGameSave();
  // Checked after InitializeFromSave. Both the saved id and the story's current element must
  // match; otherwise the target starts afresh.
  if (game && game->storyState->currentStoryElement == storyElementId && story->GetCurrentStoryElement() == target) {
    story->ContinueAtCurrentStoryElement(StoryContinueMode::FromSave);
  } else {
    story->SetCurrentStoryElement(target);
    story->ContinueAtCurrentStoryElement(StoryContinueMode::Normal);
  }
  return true;
}

bool StoryLauncher::StoryRunning() {
  const auto engine = EngineSwitcher::CurrentEngine();
  // If the remembered engine is gone, lock() gives null and any available current engine counts.
  return engine && engine->IsAvailable() && engine != EngineBeforeStart().lock();
}

}  // namespace Velmora::Story
