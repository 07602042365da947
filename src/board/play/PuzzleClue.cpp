#include "board/play/PuzzleClue.h"

namespace Velmora::Logic::Iso::Puzzle {

PuzzleClue::PuzzleClue(const std::string& animalName) : TaggedResourcesModel(std::string(path) + animalName) {
  const auto tags = OpenReader().ReadTags();
  if (!tags || !tags->is_object()) return;
  // JSON objects keep their keys in ascending string order, which is the clue order.
  for (const auto& [tag, value] : tags->items()) clues.push_back(value.is_string() ? value.get<std::string>() : "");
}

}  // namespace Velmora::Logic::Iso::Puzzle
