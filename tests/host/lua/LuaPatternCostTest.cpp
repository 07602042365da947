// The bound of a pattern's backtracking: ordinary patterns cost about their text, the ones that
// backtrack for minutes cost more than any budget, and measuring the runs of repeated classes
// tightens the bound without ever scanning for a class that matches everything.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/lua/LuaPatternCost.h"

namespace {

using Host::LuaPatternCost;
using Use = LuaPatternCost::Use;

TEST(LuaPatternCost, BoundsFollowTheMatchersTriesFromTheTextAndThePattern) {
  const std::string words = "the quick brown fox jumps over the lazy dog, twice over";
  const std::string letters(3000, 'a');
  struct Case {
    const char* pattern;
    const std::string* subject;
    Use use;
    bool exact;
    double atLeast, atMost;
  };
  const Case cases[] = {
      // Anchored literal text: one start, one pass of the pattern.
      {"^the", &words, Use::Match, true, 4, 4},
      // Unanchored: every start position (56 of them, the end included).
      {"fox", &words, Use::Find, true, 56 * 3, 56 * 3},
      // "%s+" on text with single spaces: two tries per start once the runs are measured, but the
      // whole text per start when they are not.
      {"%s+", &words, Use::GSub, true, 56 * 2 * 3, 56 * 2 * 3},
      {"%s+", &words, Use::GSub, false, 56 * 56 * 3, 56 * 56 * 3},
      // Twelve lazy repeats on 3000 characters: past any budget.
      {".-.-.-.-.-.-.-.-.-.-.-.-b", &letters, Use::Find, true, 1e40, INFINITY},
      // A balance walks the rest of the text at each try.
      {"%b()", &words, Use::GMatch, true, 56 * (4 + 56), 56 * (4 + 56)},
  };
  for (const Case& c : cases) {
    const double steps = LuaPatternCost::Steps(*c.subject, c.pattern, 0, c.use, c.exact);
    EXPECT_GE(steps, c.atLeast) << c.pattern << (c.exact ? " measured" : " pessimistic");
    EXPECT_LE(steps, c.atMost) << c.pattern << (c.exact ? " measured" : " pessimistic");
  }
}

TEST(LuaPatternCost, PastTheCapTheRestIsNotMeasured) {
  const std::string text(200000, 'x');
  std::string pattern;
  for (int i = 0; i < 90; ++i) pattern += "in.-";
  pattern += "b";
  EXPECT_TRUE(std::isinf(LuaPatternCost::Steps(text, pattern, 0, Use::Find, true, 1e6)));
  EXPECT_FALSE(LuaPatternCost::HasSpecials("plain words"));
  EXPECT_TRUE(LuaPatternCost::HasSpecials("a.b"));
}

}  // namespace
