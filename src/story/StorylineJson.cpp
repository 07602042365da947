// Reading the storyline and its elements from authored JSON.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/Cutscene.h"
#include "framework/ConfigJson.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "puzzle/PuzzleStoryElement.h"
#include "story/Storyline.h"
#include "story/TransitionStoryElement.h"
#include "transition/LoadingSceneData.h"
#include "transition/OverrideLoadingSceneData.h"

namespace Velmora::Story {

namespace {
// A puzzle element file that did not load: its loader has already said why, naming the file.
class PuzzleFileNotLoaded : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};
}  // namespace

std::shared_ptr<const StoryElement> StoryElementFromJson(const nlohmann::json& j) {
  ConfigJson::RequireObject(j, "story element");
  if (const auto it = j.find("puzzle"); it != j.end()) {
    if (!it->is_string()) throw std::invalid_argument("'puzzle' is a resource path");
    const auto path = it->get<std::string>();
    auto element = Host::Resources::Load<Puzzle::PuzzleStoryElement>(path);
    if (!element) throw PuzzleFileNotLoaded("no puzzle story element at '" + path + "'");
    return element;
  }
  std::string kind;
  ConfigJson::Read(j, "kind", kind);
  if (kind == "Puzzle") {
    auto element = std::make_shared<Puzzle::PuzzleStoryElement>();
    Puzzle::from_json(j, *element);
    return element;
  }
  if (kind == "Transition") {
    auto element = std::make_shared<TransitionStoryElement>();
    ConfigJson::Read(j, "nameId", element->nameId);
    ConfigJson::Read(j, "softTransition", element->softTransition);
    return element;
  }
  if (kind == "Cutscene") {
    auto element = std::make_shared<Cutscene::Cutscene>();
    ConfigJson::Read(j, "nameId", element->nameId);
    ConfigJson::Read(j, "cutsceneScene", element->cutsceneScene);
    ConfigJson::Read(j, "achievements", element->achievements);
    ConfigJson::Read(j, "loadingSceneData", element->loadingSceneData);
    ConfigJson::Read(j, "audioConfig", element->audioConfig);
    if (const auto overrides = j.find("overrideLoadingSceneData"); overrides != j.end() && overrides->is_array()) {
      for (const auto& entry : *overrides) {
        std::shared_ptr<const Transition::LoadingSceneData> data;
        Transition::from_json(entry, data);
        auto overriding = std::dynamic_pointer_cast<const Transition::OverrideLoadingSceneData>(data);
        if (!overriding) throw std::invalid_argument("an override entry must be a bracelet or seamless record");
        element->overrideLoadingSceneData.push_back(overriding);
      }
    }
    return element;
  }
  throw std::invalid_argument("unknown story element kind '" + kind + "'");
}

void from_json(const nlohmann::json& j, Storyline& storyline) {
  ConfigJson::RequireObject(j, "Storyline");
  storyline.chapters.clear();
  const auto chapters = j.find("chapters");
  if (chapters == j.end()) return;
  if (!chapters->is_array()) throw std::invalid_argument("'chapters' must be a list");
  for (const auto& c : *chapters) {
    ConfigJson::RequireObject(c, "Chapter");
    auto chapter = std::make_shared<Chapter>();
    ConfigJson::Read(c, "nameId", chapter->nameId);
    ConfigJson::Read(c, "dialogueDatabase", chapter->dialogueDatabase);
    if (const auto elements = c.find("storyElements"); elements != c.end()) {
      if (!elements->is_array()) throw std::invalid_argument("'storyElements' must be a list");
      for (std::size_t i = 0; i < elements->size(); ++i) {
        // Mended: one element that could not be read refused the whole storyline, so New Game did
        // nothing, and each later look at the storyline read it again and logged again. The element
        // is left out, said once; the rest of the story plays.
        try {
          chapter->storyElements.push_back(StoryElementFromJson((*elements)[i]));
        } catch (const PuzzleFileNotLoaded& e) {
          Host::Log::WarningFormat("Storyline '{0}', chapter '{1}', element {2}: {3}; it is left out of the story.",
                                   Host::Resources::ReadingPath(), chapter->nameId, i, e.what());
        } catch (const std::exception& e) {
          Host::Log::ErrorFormat("Storyline '{0}', chapter '{1}', element {2}: {3}; it is left out of the story.",
                                 Host::Resources::ReadingPath(), chapter->nameId, i, e.what());
        }
      }
      // A chapter whose every element was left out would end the story there (an empty chapter
      // reads as the end of the storyline); it goes too, and the story moves on to the next one.
      if (chapter->storyElements.empty() && !elements->empty()) {
        Host::Log::WarningFormat(
            "Storyline '{0}', chapter '{1}': no element is left; the chapter is left out of the story.",
            Host::Resources::ReadingPath(), chapter->nameId);
        continue;
      }
    }
    storyline.chapters.push_back(chapter);
  }
}

}  // namespace Velmora::Story
