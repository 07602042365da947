// The clue texts of one animal, read from the tagged resource "clues/english/" + name: every tag's
// text, in ascending order of the tags.
#pragma once

#include <string>
#include <vector>

#include "persistence/TaggedResourcesModel.h"

namespace Velmora::Logic::Iso::Puzzle {

class PuzzleClue : public TaggedResourcesModel {
 public:
  static constexpr const char* path = "clues/english/";

  explicit PuzzleClue(const std::string& animalName);

  const std::vector<std::string>& Clues() const { return clues; }

  std::vector<std::string> clues;
};

}  // namespace Velmora::Logic::Iso::Puzzle
