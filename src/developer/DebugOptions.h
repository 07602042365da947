// The game's page of the debug options panel: reset or copy the save, leave for the main menu, solve
// the running puzzle, switch alternate solutions, move the story on or jump to any story element,
// show every extras-screen item unlocked, and tune the interface's drag threshold.
//
// One shared instance holds the jump target; Options() declares what the panel shows of it. The
// panel's service is a Host::DebugOptionsPanel in the scene; AddOptions/RemoveOptions register with
// it (DebugOptionsRegistration binds them to its object's enable and disable).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Host {
struct DebugOptionContainer;
class DebugOptionsPanel;
class Transform;
class World;
}  // namespace Host

namespace Velmora {
class GameConfig;
}

namespace Velmora::UI {
class PrequelGameConfig;
}

namespace Velmora::Story {
class StoryElement;
class Storyline;
}  // namespace Velmora::Story

namespace Velmora::Developer {

class DebugOptions {
 public:
  enum class StoryElementType { Chapter = 0, Cutscene = 1, Puzzle = 2 };
  // The one table of the type's names ("Chapter", "Cutscene", "Puzzle"), used by the jump's id and
  // by the panel's choice field.
  static const std::vector<std::string>& StoryElementTypeNames();

  static constexpr int MinChapterIndex = 1, MaxChapterIndex = 6;
  static constexpr int MinSubIndex = 1, MaxSubIndex = 4;

  // Made on first use with the jump target Chapter 1.1; kept for the run.
  static DebugOptions& Instance();

  // The main configuration as the game's own; null without one.
  static const UI::PrequelGameConfig* MainGameConfig();
  // The configuration of the main menu's first item (the story's); null without one.
  static GameConfig* StoryGameConfig();
  // The story configuration's storyline; null when it names none or it cannot be read.
  static std::shared_ptr<const Story::Storyline> GameConfigStoryline();

  // Register Instance() with the panel's service, and take it off again. The number is ignored.
  static void AddOptions(int ignoreMe);
  static void RemoveOptions(int ignoreMe);
  // What the panel shows, in the table's order (the panel sorts by category and sort value).
  static std::shared_ptr<const Host::DebugOptionContainer> Options();

  // The panel that lives, else a new one with these options registered: a child of `parent` (it goes
  // with that object), or kept across scene loads without a parent.
  static Host::DebugOptionsPanel* EnsurePanel(Host::World& world, Host::Transform* parent);

  // "Game Save".
  void ResetGameSave();
  void CopyGameSave();
  void SerializeAndCopyGameSave();
  // "Main Menu".
  void TransitionToMainMenu();
  // "Puzzle".
  void AutoSolvePuzzle();
  bool EnableAlternateSolutions() const;
  void SetEnableAlternateSolutions(bool on);
  // "Story Progression".
  void Continue();
  void JumpToPoint();
  StoryElementType SEType() const { return _storyElementType; }
  void SetSEType(StoryElementType type) { _storyElementType = type; }
  int ChapterIndex() const { return _chapterIndex; }
  void SetChapterIndex(int index) { _chapterIndex = index; }
  int SubIndex() const { return _subIndex; }
  void SetSubIndex(int index) { _subIndex = index; }
  // "Unlocks": on screen only, while the extras screen is loaded; nothing is saved.
  void UnlockFactItems();
  void UnlockChapterItems();
  // "Input": the drag-threshold component's values; without one, false or -1, and writes are ignored.
  bool DisplayDragStats() const;
  void SetDisplayDragStats(bool on);
  float DragStatsUIScale() const;
  void SetDragStatsUIScale(float scale);
  float DragThreshold() const;
  void SetDragThreshold(float inches);

  // "Chapter {0}" for a chapter, else "{0} {1}.{2}" with the type's name, chapter and sub number.
  static std::string ConstructStoryElementId(StoryElementType type, int chapter, int sub);
  // Each chapter of the story's storyline followed by its elements, in order.
  static std::vector<std::shared_ptr<const Story::StoryElement>> GetFlattenedStoryElementList();
  // The first element whose id begins with `id`; null when none does.
  static std::shared_ptr<const Story::StoryElement> FindStoryElementById(const std::string& id);
  // The story's configuration made active, the position read from the save, then set to the element
  // and the story continued there.
  static void JumpTo(const Story::StoryElement& element);

 private:
  StoryElementType _storyElementType = StoryElementType::Chapter;
  int _chapterIndex = 1;
  int _subIndex = 1;
};

}  // namespace Velmora::Developer
