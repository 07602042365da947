// Shuffle bags: draw orders, passes, the empty callback and the default value once drained.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "framework/DoubleBlindShuffleBag.h"
#include "framework/RepeatingDoubleBlindShuffleBag.h"
#include "framework/RepeatingShuffleBag.h"
#include "framework/ShuffleBag.h"
#include "host/core/Log.h"

namespace {

using Items = std::vector<std::string>;
// Stands in for the random generator and picks position 0 whatever range it is given, which makes
// the shuffles predictable.
int Zero(int) { return 0; }

// Draws exactly n times without asking IsEmpty, so tests can draw past the end and see the default
// value, "" for strings.
template <class B>
Items Draw(B& bag, int n) {
  Items out;
  for (int i = 0; i < n; ++i) out.push_back(bag.GetNextItem());
  return out;
}

TEST(ShuffleBag, ZeroGeneratorGivesTheDocumentedOrder) {
  Velmora::ShuffleBag<std::string> bag(Items{"a", "b", "c", "d"}, {}, Zero);
  // The order is what swapping each place from the last down to the second with place 0 gives:
  // abcd, dbca, cbda, bcda. The fifth draw finds the bag empty.
  EXPECT_EQ(Draw(bag, 5), (Items{"b", "c", "d", "a", ""}));
}

TEST(ShuffleBag, HandsOutEachOnceThenDefaultsAndCallsBackOnceBeforeTheLast) {
  int emptied = 0;
  std::string lastBeforeCallback = "unset";
  // The callback is built before the bag exists, so it reaches the bag through this pointer, set
  // below before the first draw. Filling the bag must not run the callback, as the pointer is
  // still null then.
  Velmora::ShuffleBag<std::string>* self = nullptr;
  Velmora::ShuffleBag<std::string> bag(Items{"a", "b", "c"}, Host::Action([&] {
                                         ++emptied;
                                         lastBeforeCallback = self->IsEmpty() ? "empty" : "not empty";
                                       }));
  self = &bag;
  bag.Seed(42);
  Items drawn = Draw(bag, 3);
  EXPECT_EQ(emptied, 1);
  EXPECT_EQ(lastBeforeCallback, "empty") << "the callback runs before the caller receives the last item";
  // The order drawn is left open; sorting checks only that each item came out once.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (Items{"a", "b", "c"}));
  EXPECT_EQ(Draw(bag, 2), (Items{"", ""}));
  // Drawing from a bag already empty does not run the callback again.
  EXPECT_EQ(emptied, 1);
}

TEST(ShuffleBag, EmptyCallbackThatRefillsMakesTheNextDrawComeFromTheNewFill) {
  Velmora::ShuffleBag<std::string> bag(Zero);
  bag.SetBagEmptyDelegate(Host::Action([&] { bag.FillBag(Items{"x"}); }));
  bag.FillBag(Items{"a", "b", "c"});
  // The third draw empties the first fill and the callback refills the bag during it, so the
  // fourth draw gets x instead of the default.
  const Items drawn = Draw(bag, 4);
  EXPECT_EQ(drawn.back(), "x");
}

TEST(ShuffleBag, UnfilledClearedAndCappedBags) {
  Velmora::ShuffleBag<std::string> bag;
  EXPECT_TRUE(bag.IsEmpty());
  EXPECT_EQ(bag.GetNextItem(), "");
  bag.FillBag(Items{"a", "b", "c", "d", "e"}, 2);
  Items two = Draw(bag, 3);
  EXPECT_EQ(two[2], "") << "only two items were kept";
  // Which two of the five are kept is left to chance, but they must be two different items.
  EXPECT_NE(two[0], two[1]);
  bag.FillBag(Items{"a"});
  bag.Clear();
  EXPECT_TRUE(bag.IsEmpty());
  EXPECT_EQ(bag.GetNextItem(), "");
}

// Filled from an empty list, every kind hands out the default value and says so once.
template <class B>
void ExpectEmptyFillDrawsDefault() {
  // Each kind starts from an empty log, so the count of one below belongs to its own bag: three
  // draws, one message.
  Host::Log::ClearCaptured();
  B bag;
  bag.FillBag(Items{});
  EXPECT_EQ(Draw(bag, 3), (Items{"", "", ""}));
  EXPECT_EQ(Host::Log::Count("A bag filled with no items was drawn from; it hands out the default value."), 1u);
}

TEST(Bag, EmptyFillDrawsTheDefaultForEveryKind) {
  ExpectEmptyFillDrawsDefault<Velmora::ShuffleBag<std::string>>();
  ExpectEmptyFillDrawsDefault<Velmora::DoubleBlindShuffleBag<std::string>>();
  ExpectEmptyFillDrawsDefault<Velmora::RepeatingShuffleBag<std::string>>();
  ExpectEmptyFillDrawsDefault<Velmora::RepeatingDoubleBlindShuffleBag<std::string>>();
}

// With one item there is nothing to shuffle or choose, so the generator is left alone, even by the
// repeating bag, which starts a new pass for each of its five draws.
TEST(ShuffleBag, SingleItemMakesNoRandomDraw) {
  int draws = 0;
  auto counting = [&](int) { return ++draws, 0; };
  Velmora::ShuffleBag<std::string> once(Items{"a"}, {}, counting);
  Velmora::RepeatingShuffleBag<std::string> forever(Items{"a"}, {}, counting);
  EXPECT_EQ(Draw(once, 2), (Items{"a", ""}));
  EXPECT_EQ(Draw(forever, 5), (Items{"a", "a", "a", "a", "a"}));
  EXPECT_EQ(draws, 0);
}

// Draws in blocks as long as the item list, so each block is one pass. A pass that ran into the
// next would show as a duplicate and a gap after sorting. The list must itself be sorted for the
// comparison to hold.
template <class B>
void ExpectEveryItemOncePerPass(const char* kind) {
  const Items items{"a", "b", "c", "d", "e"};
  B bag(items);
  bag.Seed(3);
  for (int pass = 0; pass < 4; ++pass) {
    Items drawn = Draw(bag, 5);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, items) << kind << " pass " << pass;
  }
}

TEST(RepeatingShuffleBag, EveryPassHandsOutEveryItemOnce) {
  ExpectEveryItemOncePerPass<Velmora::RepeatingShuffleBag<std::string>>("repeating");
  ExpectEveryItemOncePerPass<Velmora::RepeatingDoubleBlindShuffleBag<std::string>>("repeating double-blind");
  Velmora::RepeatingShuffleBag<std::string> capped;
  capped.Seed(5);
  capped.FillBag(Items{"a", "b", "c", "d"}, 2);
  Items drawn = Draw(capped, 6);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), ""), 0) << "a capped repeating bag keeps going";
  // Six draws from two kept items are three passes. Two distinct values in all show that each pass
  // reuses the same pair and does not pick a new one from the four.
  EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 2u);
}

TEST(DoubleBlindShuffleBag, DrawsTheGeneratorsPosition) {
  // The fill's shuffle and every draw use the generator; with zero it always takes the front.
  Velmora::DoubleBlindShuffleBag<std::string> bag(Items{"a", "b", "c", "d"}, {}, Zero);
  // Taking the front each time gives the shuffled order only if removing an item keeps the rest in
  // order; moving the last item into the gap would give a second.
  EXPECT_EQ(Draw(bag, 5), (Items{"b", "c", "d", "a", ""}));
  int next = 0;
  // The zeros shuffle to bcda. Position 2 then takes d and leaves bca, position 1 takes c and
  // leaves ba, and position 0 takes b. The last item must come without asking the generator, as
  // the script has no seventh number.
  const int script[] = {0, 0, 0, 2, 1, 0};  // three for the shuffle, then one per draw
  Velmora::DoubleBlindShuffleBag<std::string> picked(Items{"a", "b", "c", "d"}, {},
                                                     [&](int) { return script[next++]; });
  EXPECT_EQ(Draw(picked, 4), (Items{"d", "c", "b", "a"}));
}

}  // namespace
