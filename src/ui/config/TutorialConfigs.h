// The two tutorial conversations and where each starts (-1: the conversation's start).
#pragma once

#include <string>

#include "ui/config/HintItemDef.h"

namespace Velmora::UI {

struct TutorialConfigs {
  int initialDialogueEntryId = -1;
  std::string conversationName;
  int part2InitialDialogueEntryId = -1;
  std::string part2ConversationName;
  HintItemDef checkColumnHint;
};

}  // namespace Velmora::UI
