// The two developer bit-mask test components: the whole log they write when they start.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "developer/IntBitMaskTest.h"
#include "developer/LongBitMaskTest.h"
#include "host/core/Log.h"
#include "support/WorldFixture.h"

namespace {

// Keeps the log order and drops everything but the text, so a test can compare the whole log with
// a plain list of strings.
std::vector<std::string> CapturedTexts() {
  std::vector<std::string> texts;
  for (const auto& line : Host::Log::Captured()) texts.push_back(line.text);
  return texts;
}

// What one Test<T> run writes for an enumeration of `count` members whose entries hold up to maxValue.
std::vector<std::string> ExpectedRun(const std::string& kind, int count, int maxValue) {
  // For kind "Int" and count 2 with maxValue 511 this gives the heading, 511 twice, 1 twice, then
  // the entries message and the value message: seven lines in all.
  std::vector<std::string> lines = {"///// " + kind + " Test " + std::to_string(count) + " /////"};
  for (int i = 0; i < count; ++i) lines.push_back(std::to_string(maxValue));
  for (int i = 0; i < count; ++i) lines.push_back("1");
  const std::string entries =
      "The maximum number of entries for this " + kind + "BitMask is " + std::to_string(count);
  lines.push_back(entries);
  // With a single entry, entry 1 is itself out of range, so the entries error comes twice.
  lines.push_back(count == 1 ? entries
                             : "The maximum value for a " + kind + "BitMask with " + std::to_string(count) +
                                   " entries is " + std::to_string(maxValue));
  return lines;
}

class BitMaskTestComponents : public Testing::WorldFixture {
 protected:
  template <class C>
  std::vector<std::string> RunComponent() {
    world->CreateObject("Bit masks")->AddComponent<C>();
    // Clearing after the component is added and before the frame leaves just what the first frame
    // writes. The callers compare the result as a whole, so one extra line from any source would
    // fail them.
    Host::Log::ClearCaptured();
    Frame();
    return CapturedTexts();
  }
};

TEST_F(BitMaskTestComponents, IntTestLogsEveryEntryCountInOrder) {
  std::vector<std::string> expected;
  // Index k - 1 holds the largest value for k entries, which is 2^(11 - k) - 1: 1023 for one
  // entry, 63 for five, 1 for ten.
  const int maxValues[] = {1023, 511, 255, 127, 63, 31, 15, 7, 3, 1};
  for (int k = 1; k <= 10; ++k) {
    const auto run = ExpectedRun("Int", k, maxValues[k - 1]);
    expected.insert(expected.end(), run.begin(), run.end());
  }
  EXPECT_EQ(RunComponent<Velmora::Test::IntBitMaskTest>(), expected);
  // Started once only.
  Frames(3);
  // The log has not been cleared since the first frame, so a count of one covers all four frames
  // and shows that the run was not repeated.
  EXPECT_EQ(Host::Log::Count("///// Int Test 5 /////"), 1u);
}

TEST_F(BitMaskTestComponents, LongTestLogsEveryEntryCountInOrder) {
  std::vector<std::string> expected;
  // One step further than the int table: 2^(12 - k) - 1, so six entries still hold 63 each and an
  // eleventh entry still has one bit.
  const int maxValues[] = {2047, 1023, 511, 255, 127, 63, 31, 15, 7, 3, 1};
  for (int k = 1; k <= 11; ++k) {
    const auto run = ExpectedRun("Long", k, maxValues[k - 1]);
    expected.insert(expected.end(), run.begin(), run.end());
  }
  EXPECT_EQ(RunComponent<Velmora::Test::LongBitMaskTest>(), expected);
}

TEST_F(BitMaskTestComponents, SixtyThreeRunsSpelledOut) {
  const auto intLog = RunComponent<Velmora::Test::IntBitMaskTest>();
  // Written out by hand rather than through ExpectedRun, so a mistake in that helper cannot hide
  // one in the component. The search wants these lines next to each other and in this order.
  const std::vector<std::string> int63 = {"///// Int Test 5 /////",
                                          "63", "63", "63", "63", "63", "1", "1", "1", "1", "1",
                                          "The maximum number of entries for this IntBitMask is 5",
                                          "The maximum value for a IntBitMask with 5 entries is 63"};
  EXPECT_NE(std::search(intLog.begin(), intLog.end(), int63.begin(), int63.end()), intLog.end())
      << "the 5-entry int run is missing or differs";

  // Six entries of 6 bits: the last one spans bits 30 to 35 and still reads back 63.
  const auto longLog = RunComponent<Velmora::Test::LongBitMaskTest>();
  const std::vector<std::string> long63 = {"///// Long Test 6 /////", "63", "63", "63", "63", "63", "63"};
  EXPECT_NE(std::search(longLog.begin(), longLog.end(), long63.begin(), long63.end()), longLog.end())
      << "the 6-entry long run is missing or differs";
}

TEST_F(BitMaskTestComponents, BothRunWhenTheirTestSceneLoads) {
  // The load is asynchronous, so the frames below give the scene time to arrive and its components
  // time to start.
  world->LoadSceneAsync("BitMaskTests", Host::LoadSceneMode::Additive);
  Frames(3);
  EXPECT_EQ(Host::Log::Count("///// Int Test 10 /////"), 1u);
  EXPECT_EQ(Host::Log::Count("///// Long Test 11 /////"), 1u);
  // Both components have written their out-of-range messages by now, so this also fixes that those
  // messages are logged below warning level.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u) << "the scene should load cleanly";
}

}  // namespace
