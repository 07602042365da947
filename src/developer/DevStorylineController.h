// The developer menu's list of the storyline: one button per chapter and per story element, in
// play order; a click jumps the story there and starts it.
//
// The list is drawn with the host's immediate-mode interface (a scroll view of coloured buttons)
// rather than cloned template buttons, so it needs no authored button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "story/Storyline.h"

namespace Velmora::Developer {

class DevStorylineController : public Host::Component {
 public:
  static constexpr const char* StorylineResPath = "Story/PrequelStoryline";
  static constexpr Host::Color ChapterColor{127 / 255.0f, 168 / 255.0f, 1, 1};
  static constexpr Host::Color PuzzleColor{169 / 255.0f, 1, 127 / 255.0f, 1};
  static constexpr Host::Color CutsceneColor{1, 127 / 255.0f, 127 / 255.0f, 1};

  struct Entry {
    std::string label;
    Host::Color color;
    std::shared_ptr<const Story::StoryElement> element;
  };

  // Where the list sits (authored); optional.
  Host::Handle<Host::GameObject> parentContainer;

  static void Describe(Host::ComponentSchema<DevStorylineController>& s) {
    s.Field("parentContainer", &DevStorylineController::parentContainer);
  }

  void OnEnable() override;
  void OnDisable() override;

  // The kept storyline, else the active configuration's, else the one at StorylineResPath.
  std::shared_ptr<const Story::Storyline> StorylineAsset();
  void OnButtonClick(const Story::StoryElement& storyElement);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  void OnGUI();

  std::shared_ptr<const Story::Storyline> _storyline;
  std::vector<Entry> entries_;
};

}  // namespace Velmora::Developer
