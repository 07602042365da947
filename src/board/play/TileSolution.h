// A record kept for authored data that names it; it carries nothing and nothing builds it.
#pragma once

namespace Velmora::Logic::Iso::Puzzle {

struct TileSolution {};

}  // namespace Velmora::Logic::Iso::Puzzle
