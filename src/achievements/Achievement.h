// An authored achievement: the platform's global id, the banner title and icon, and the rule saying
// whether the player earned it. The base rule always holds; each kind has its own.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Host {
class Texture2D;
}

namespace Velmora {
class TolvennsPuzzleGameSave;
struct StoryPuzzleState;
}  // namespace Velmora

namespace Velmora::Achievements {

class Achievement;
// Achievements are shared, read-only assets; messages and pending unlocks hold them alive.
using AchievementPtr = std::shared_ptr<const Achievement>;
using AchievementList = std::vector<AchievementPtr>;

class Achievement {
 public:
  virtual ~Achievement() = default;

  std::string id;           // global id on the platform and key of the saved status (any letter case)
  std::string displayName;  // banner title when the platform has no description
  std::shared_ptr<const Host::Texture2D> icon;  // may be absent

  // Asked by the sender of an unlock (never by the handler), on the save record as it stands.
  virtual bool RequirementsMet() const { return true; }

 protected:
  // The active slot's record; nothing (and a warning naming this achievement) when there is none.
  std::shared_ptr<TolvennsPuzzleGameSave> ActiveGameSave() const;
  // The record's current puzzle; a sub-record left empty reads as a fresh one.
  std::shared_ptr<const StoryPuzzleState> ActivePuzzleState() const;
  // A sub-record left empty in the save reads as a fresh one.
  template <class T>
  static const T& OrFresh(const std::shared_ptr<T>& record) {
    static const std::remove_const_t<T> fresh{};
    return record ? *record : fresh;
  }
};

}  // namespace Velmora::Achievements
