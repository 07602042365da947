// What the win screen reads from the rest of the game, each found through the bus or the save
// manager and null when that part is not running (a scene check, a test without the start-up).
#pragma once

#include <string>
#include <vector>

#include "ui/config/TolvennAwarenessItem.h"

namespace Velmora::Puzzle {

struct WinScreenConfig;

namespace WinScreenSources {

// The running puzzle's win-screen configuration.
const WinScreenConfig* CurrentConfig();
// The game's awareness items in display order (the main configuration's).
const std::vector<UI::TolvennAwarenessItem>* AwarenessItems();
// The active save record's unlocked item ids, changed in place.
std::vector<std::string>* UnlockedBonusItemIDs();

}  // namespace WinScreenSources

}  // namespace Velmora::Puzzle
