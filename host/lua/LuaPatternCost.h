// An upper bound of the work Lua's pattern matcher may do, so a pattern that would backtrack for
// minutes ("(.-)(.-)(.-)...b" on a long text) is refused before it starts instead of freezing the game.
//
// The matcher tries each start position; at each, every repeated item (x*, x+, x-) tries as many
// lengths as the longest run of characters in the text that x matches, and the rest of the pattern
// after each, so the tries multiply. A balance (%b) or a back reference (%1) walks the text once per
// try. The bound is that product, times the start positions, times the pattern's length. It is
// pessimistic (no match ends early) and cheap next to the work it guards.
#pragma once

#include <cstddef>
#include <string_view>

namespace Host {

class LuaPatternCost {
 public:
  enum class Use { Find, Match, GMatch, GSub };

  // Steps of string.find/match/gmatch/gsub on `subject` from byte `init` (0-based). With `exact`
  // false the runs of repeated items are taken as the whole text (no scan of the subject); with
  // true they are measured, one pass over the text per distinct class ("." needs none). Once the
  // bound passes `cap` the rest is not measured and the answer is infinity.
  static double Steps(std::string_view subject, std::string_view pattern, std::size_t init, Use use, bool exact,
                      double cap = 1e300);
  // Steps of a plain search (string.find with plain, or a pattern without special characters).
  static double PlainSteps(std::size_t subjectLength, std::size_t patternLength);
  // Whether the pattern has characters with a meaning (the matcher searches plainly otherwise).
  static bool HasSpecials(std::string_view pattern);
  // At least the passes an exact estimate makes over the text (one per repeated item).
  static std::size_t RepeatedItems(std::string_view pattern);
};

}  // namespace Host
