// What follows a solved puzzle or a finished cutscene, and the extras screen's tabs.
#pragma once

#include <cstdint>
#include <string_view>

namespace Velmora::UI {

enum class PuzzleProgression : std::int32_t { Continue = 0, Replay = 1, MainMenu = 2, Unlocks = 3 };
enum class CutsceneProgression : std::int32_t { Continue = 0, Unlocks = 1 };
enum class UnlockType : std::int32_t { Facts = 0, Story = 1, Tolvenns = 2, EndTrafficking = 3 };

const char* ToText(PuzzleProgression value);
const char* ToText(CutsceneProgression value);
const char* ToText(UnlockType value);
// Exact names; false leaves the value as it was.
bool EnumFromText(std::string_view text, PuzzleProgression& value);
bool EnumFromText(std::string_view text, CutsceneProgression& value);
bool EnumFromText(std::string_view text, UnlockType& value);

}  // namespace Velmora::UI
