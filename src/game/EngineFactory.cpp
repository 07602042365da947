/*
 * Picks the engine that runs next from a set of specs, falling back to the developer engine
 * whenever no other can be built. A generic menu request is first resolved into concrete specs,
 * which also prepares a save slot, and the resulting type then decides whether the registry is
 * asked for a builder. Failures are logged where they are found and passed up as null, and
 * GetEngine turns that null into the fallback.
 */
#include "game/EngineFactory.h"

#include "developer/DeveloperEngine.h"
#include "framework/EngineRegistry.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/MenuEngineSpecs.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "persistence/PersistentStateManager.h"
#include "puzzle/PuzzleEngineSpecs.h"
#include "story/StorylineManager.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora {

std::shared_ptr<IEngine> EngineFactory::GetEngine(std::shared_ptr<EngineSpecs> specs, bool developerMode) {
  // Checked before any resolving, so a menu request in developer mode touches neither the save
  // slots nor the storyline. Null specs skip this test and get their error logged in GetEngineOf.
  if (developerMode && specs && specs->engineType() == EngineType::Menu) return GetDeveloperEngine();
  auto engine = GetEngineOf(std::move(specs));
  return engine ? engine : GetDeveloperEngine();
}

std::shared_ptr<IEngine> EngineFactory::GetDeveloperEngine() { return std::make_shared<Developer::DeveloperEngine>(); }

std::shared_ptr<IEngine> EngineFactory::GetEngineOf(std::shared_ptr<EngineSpecs> specs) {
  if (!specs) {
    Host::Log::Error("Unknown EngineType encountered in GetEngine: null");
    return nullptr;
  }
  // The menu reference points into the object specs still owns; the assignment drops that object
  // only after ResolveMenu has returned.
  if (const auto* menu = dynamic_cast<const MenuEngineSpecs*>(specs.get())) specs = ResolveMenu(*menu);
  // Read after the resolving, so the switch sees the type of the resolved specs and not that of
  // the menu request.
  const EngineType type = specs->engineType();
  switch (type) {
    case EngineType::SolutionEditor:
      Host::Log::Error("SolutionEditor engine type is not currently supported");
      return nullptr;
    case EngineType::Puzzle:
    case EngineType::CrossSelling:
    case EngineType::MainMenu:
    case EngineType::Cutscene:
    case EngineType::PrequelPuzzle:
    case EngineType::Unlocks:
    case EngineType::TolvennFact:
      // A null from the registry breaks out to the shared error below, while SolutionEditor
      // returns early with its own message.
      if (auto engine = EngineRegistry::Build(specs)) return engine;
      break;
    default:
      break;
  }
  Host::Log::ErrorFormat("Unknown EngineType encountered in GetEngine: {0}", ToText(type));
  return nullptr;
}

std::shared_ptr<EngineSpecs> EngineFactory::ResolveMenu(const MenuEngineSpecs& menu) {
  std::shared_ptr<EngineSpecs> resolved = std::make_shared<Transition::MainMenuEngineSpecs>(menu.LoadingSceneData);
  if (auto* saves = PersistentStateManager::Instance()) {
    const auto slots = saves->GetSlotIds();
    if (!slots.empty()) {
      const SlotId slot = slots.front();
      // An empty slot gets its game save before it is made active.
      if (saves->IsSlotEmpty(slot) && !saves->CreateSlotGameSave(slot))
        Host::Log::Error("Unable to create game in the first slot. Saving and loading is busted.");
      saves->SetActiveSlot(slot);
    }
  }
  GameConfig* active = GrandCentralDispatch::IsRequestRegistered<GameConfig>() ? GrandCentralDispatch::Request<GameConfig>() : nullptr;
  const auto* config = active ? active->As<UI::PrequelGameConfig>() : nullptr;
  if (config && config->gameFlowConfigs.loadDirectlyIntoPuzzle) {
    const std::string path = std::string(PuzzleResourcesPath) + config->gameFlowConfigs.directLoadPuzzleName;
    // Checked first: a missing file is this line's error, not the resource loader's.
    auto element = Host::Resources::IsSafePath(path) && Host::Resources::Exists(path)
                       ? Host::Resources::Load<Puzzle::PuzzleStoryElement>(path)
                       : nullptr;
    if (element) {
      if (auto* story = Story::StorylineManager::Instance()) story->SetCurrentStoryElement(element.get());
      resolved = std::make_shared<Puzzle::PuzzleEngineSpecs>(element, Puzzle::PuzzleLoadMode::Normal);
    } else {
      // The main menu specs built at the top stay in place, so a bad puzzle name still leads to
      // the menu.
      Host::Log::ErrorFormat("Puzzle resource not found for direct load: {0}", path);
    }
  }
  return resolved;
}

}  // namespace Velmora
