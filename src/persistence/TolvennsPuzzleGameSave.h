// The game's save record: settings, progress across playthroughs, the current story, achievements
// and unlocked extras. Its constructor creates every sub-record.
#pragma once

#include <memory>

#include "persistence/AchievementsState.h"
#include "persistence/CrossStoryState.h"
#include "persistence/GameSave.h"
#include "persistence/PlayerSettings.h"
#include "persistence/StoryState.h"
#include "persistence/UnlocksState.h"

namespace Velmora {

class TolvennsPuzzleGameSave : public GameSave {
 public:
  std::shared_ptr<PlayerSettings> playerSettings = std::make_shared<PlayerSettings>();
  // Holds the save's version: Initialize and UpdateToCurrentVersion work on this record alone and
  // create it if it is null.
  std::shared_ptr<CrossStoryState> crossStoryState = std::make_shared<CrossStoryState>();
  std::shared_ptr<StoryState> storyState = std::make_shared<StoryState>();
  std::shared_ptr<AchievementsState> achievementsState = std::make_shared<AchievementsState>();
  std::shared_ptr<UnlocksState> unlocksState = std::make_shared<UnlocksState>();

  void Initialize() override;
  bool UpdateToCurrentVersion() override;
  // Answers false when crossStoryState is null and, being const, creates none.
  bool IsNewerThanCurrentVersion() const override;
  void WriteJson(SaveJsonWriter& writer) const override;
  void ReadJson(const SaveJsonReader& reader) override;

  // One field list for both directions: ReadJson passes a mutable record, while a const record
  // deduces a const Self and can only be read.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    // Inherited from GameSave, so it must be listed here with the record's own fields to be
    // visited.
    visit("utcTimeStamp", self.utcTimeStamp);
    visit("playerSettings", self.playerSettings);
    visit("crossStoryState", self.crossStoryState);
    visit("storyState", self.storyState);
    visit("achievementsState", self.achievementsState);
    visit("unlocksState", self.unlocksState);
  }
};

}  // namespace Velmora
