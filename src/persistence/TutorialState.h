// The tutorial's own part of the save: where its conversation resumes and what the player did.
#pragma once

#include <vector>

#include "persistence/AntIconState.h"

namespace Velmora {

struct TutorialState {
  int dialogueEntryId = -1;  // entry the part's conversation resumes from; -1 = from its start
  std::vector<AntIconState> antIconStates;  // one per ant icon of the active set in part 2
  std::vector<int> columnHintIds;  // columns whose ant icons show their correctness
  bool hintsUsedInPart1 = false;
  bool madeMistakeInPart1 = false;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("dialogueEntryId", self.dialogueEntryId);
    visit("antIconStates", self.antIconStates);
    visit("columnHintIds", self.columnHintIds);
    visit("hintsUsedInPart1", self.hintsUsedInPart1);
    visit("madeMistakeInPart1", self.madeMistakeInPart1);
  }
};

}  // namespace Velmora
