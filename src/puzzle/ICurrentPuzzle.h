// Bus key of the request for the puzzle being played; it has a provider only while a puzzle engine runs.
#pragma once

namespace Velmora::Puzzle {

struct ICurrentPuzzle {};

}  // namespace Velmora::Puzzle
