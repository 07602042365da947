// The pointer playthroughs' moves: what a player does on each story puzzle, one table. Cells are grid
// cells of the run's floor (x right, y north); a piece's cell is where its root goes. The move that
// completes the board comes last: a solved board ends the working phase.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/shapes/Polyomino.h"

namespace Testing {

struct PuzzleMove {
  enum class Kind {
    Shelf,    // drag the piece's shelf card onto the cell
    Drag,     // pick the placed piece up (pressing its top) and carry it to the cell
    Rotate,   // select the piece if it is not, press the callout's Rotate
    Remove,   // select the piece if it is not, press the callout's Remove (back to the shelf)
    Mark,     // tap every mound or guard post and press the callout's right mark
    BuyClue,  // hint mode on, buy the extra clue, confirm, hint mode off
  };
  PuzzleMove(Kind k, std::string p = {}, Velmora::Logic::Iso::CellCoord c = {}) : kind(k), piece(std::move(p)), cell(c) {}
  Kind kind;
  std::string piece;
  Velmora::Logic::Iso::CellCoord cell{};
};

struct PuzzleRun {
  std::string element;  // the story element the run starts at (as --story does)
  std::string grid;     // the floor the pieces go on
  std::vector<PuzzleMove> moves;
  // What still keeps a player from finishing the run by pointer; the run is skipped with this
  // reason until it is mended. Empty: the run must pass.
  std::string blocked = {};
};

inline const std::vector<PuzzleRun>& PuzzleRuns() {
  using K = PuzzleMove::Kind;
  static const std::vector<PuzzleRun> runs = {
      {"Tutorial 1.1",
       "Floor",
       {{K::Shelf, "Home", {2, 2}},
        {K::Drag, "Home", {1, 1}},
        {K::Rotate, "Home"},
        {K::Rotate, "Home"},
        {K::Rotate, "Home"},
        {K::Rotate, "Home"},  // a full turn: Home faces north again, as the clue asks
        {K::Shelf, "Grassland", {2, 0}},
        {K::Remove, "Grassland"},
        {K::Shelf, "Grassland", {3, 0}}}},
      {"Tutorial 1.2", "Floor", {{K::Mark}},
       "the hidden clue panel still takes the presses meant for the mound callout's buttons above the board"},
      {"Puzzle 2.1",
       "Floor",
       {{K::BuyClue},
        {K::Shelf, "Contraband Crate", {1, 1}},
        {K::Drag, "Contraband Crate", {2, 2}},
        {K::Shelf, "Cage", {0, 2}}}},
      {"Puzzle 3.1",
       "Floor",
       {{K::Shelf, "Fish Basket", {3, 1}},
        {K::Remove, "Fish Basket"},
        {K::Shelf, "Trash Sack", {0, 0}},
        {K::Drag, "Trash Sack", {1, 3}},
        {K::Shelf, "Fish Basket", {3, 1}}}},
      {"Puzzle 4.1",
       "Floor 4-1",
       {{K::Shelf, "Bench", {0, 2}},
        {K::Rotate, "Bench"},
        {K::Shelf, "Stool", {0, 0}},
        {K::Drag, "Stool", {2, 0}}}},
      {"Puzzle 4.2",
       "Floor 4-2",
       {{K::Shelf, "Ration Crate", {3, 0}},
        {K::Shelf, "Cot", {2, 2}},
        {K::Remove, "Cot"},
        {K::Shelf, "Cot", {1, 2}},
        {K::Drag, "Cot", {1, 1}},
        {K::Shelf, "Bucket", {0, 2}}}},
      {"Puzzle 5.1",
       "Floor 5-1",
       {{K::Shelf, "Ottoman", {0, 0}}, {K::Rotate, "Ottoman"}, {K::Drag, "Ottoman", {1, 1}}},
       "a drag on the placed Ottoman does not carry it to another cell of the clearing (cause not found yet)"},
      {"Puzzle 5.2", "", {{K::Mark}}},
  };
  return runs;
}

}  // namespace Testing
