// Bit-mask storages: the settings table, entry layout across bit 31, kept bits and refused writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "developer/IntBitMaskStorage.h"
#include "developer/LongBitMaskStorage.h"

namespace {

using Velmora::BitMaskStorageSettings;
using Velmora::IntBitMaskStorage;
using Velmora::LongBitMaskStorage;

// Checks how several small numbers are packed into one 32-bit or 64-bit integer. The entry count
// picks the settings, which fix the bits per entry and the largest value, and Set and Get both
// take these settings to find an entry's bits. More entries mean fewer bits for each: an int
// storage has 11 minus the count, a long storage 12 minus the count. Set returns the changed
// storage rather than altering its argument, so the tests chain calls. Writes outside the settings
// throw, while such reads give 0.
TEST(BitMaskStorage, SettingsExistOnlyForSupportedEntryCounts) {
  // Index = entry count; 0 = no settings.
  const std::vector<int> intMax = {0, 1023, 511, 255, 127, 63, 31, 15, 7, 3, 1, 0};
  // One bit more than the int table at the same count: 5 entries have 7 bits and reach 127.
  const std::vector<int> longMax = {0, 2047, 1023, 511, 255, 127, 63, 31, 15, 7, 3, 1, 0};
  const auto check = [](const char* kind, int count, const std::optional<BitMaskStorageSettings>& settings,
                        int expectedMax, int expectedBlock) {
    // Returns before the block size is compared, since for unsupported counts the value passed in
    // means nothing.
    if (expectedMax == 0) {
      EXPECT_FALSE(settings.has_value()) << kind << " storage with " << count << " entries should have no settings";
      return;
    }
    ASSERT_TRUE(settings.has_value()) << kind << " storage with " << count << " entries has no settings";
    EXPECT_EQ(settings->entryCount, count) << kind;
    EXPECT_EQ(settings->blockSize, expectedBlock) << kind << " " << count << " entries";
    EXPECT_EQ(settings->maxValue, expectedMax) << kind << " " << count << " entries";
  };
  for (int k = 0; k < static_cast<int>(intMax.size()); ++k) {
    check("int", k, IntBitMaskStorage::GetStorageSettings(k), intMax[k], 11 - k);
  }
  for (int k = 0; k < static_cast<int>(longMax.size()); ++k) {
    check("long", k, LongBitMaskStorage::GetStorageSettings(k), longMax[k], 12 - k);
  }
  // Negative counts lie outside the tables, so they are tested apart.
  EXPECT_FALSE(IntBitMaskStorage::GetStorageSettings(-1).has_value());
  EXPECT_FALSE(LongBitMaskStorage::GetStorageSettings(-1).has_value());
}

TEST(BitMaskStorage, IntEntryLandsInItsOwnBlock) {
  const auto settings = *IntBitMaskStorage::GetStorageSettings(5);
  const std::int32_t storage = IntBitMaskStorage::Set(0, 63, 4, settings);
  // Blocks are 6 bits wide and count up from the lowest bit, so entry 4 starts at bit 4 * 6 = 24.
  EXPECT_EQ(storage, 63 * (1 << 24));
  EXPECT_EQ(IntBitMaskStorage::Get(storage, 4, settings), 63);
  for (int entry = 0; entry < 4; ++entry) EXPECT_EQ(IntBitMaskStorage::Get(storage, entry, settings), 0) << entry;
}

TEST(BitMaskStorage, LongEntriesCrossBit31AndStayPositive) {
  const auto six = *LongBitMaskStorage::GetStorageSettings(6);
  std::int64_t storage = 0;
  for (int entry = 0; entry < 6; ++entry) storage = LongBitMaskStorage::Set(storage, 63, entry, six);
  // Six blocks of 6 bits fill bits 0 to 35 without gaps or overlap, so every one of those 36 bits
  // is set.
  EXPECT_EQ(storage, (std::int64_t{1} << 36) - 1);
  for (int entry = 0; entry < 6; ++entry) EXPECT_EQ(LongBitMaskStorage::Get(storage, entry, six), 63) << entry;
  // Entry 5 alone spans bits 30 to 35.
  EXPECT_EQ(LongBitMaskStorage::Set(0, 63, 5, six), std::int64_t{63} << 30);

  const auto four = *LongBitMaskStorage::GetStorageSettings(4);
  // With 4 entries the blocks are 8 bits wide and entry 3 covers bits 24 to 31. Bit 31 is the sign
  // bit of a 32-bit integer, so a shift done in 32 bits could turn the result negative.
  const std::int64_t top = LongBitMaskStorage::Set(0, 255, 3, four);
  EXPECT_EQ(top, std::int64_t{255} << 24);
  EXPECT_GT(top, 0);
  EXPECT_EQ(LongBitMaskStorage::Get(top, 3, four), 255);
}

TEST(BitMaskStorage, SetReplacesOneEntryAndKeepsEveryOtherBit) {
  // Bits 30 and 31 (int) and 36 to 63 (long) belong to no entry; a write must not touch them.
  const auto intSettings = *IntBitMaskStorage::GetStorageSettings(3);
  // Sets bits 30 and 31 alone. The storage is therefore negative from the start, which must not
  // disturb the entries.
  const std::int32_t intOutside = static_cast<std::int32_t>(0xC0000000u);
  std::int32_t s = IntBitMaskStorage::Set(intOutside, 200, 0, intSettings);
  s = IntBitMaskStorage::Set(s, 17, 1, intSettings);
  s = IntBitMaskStorage::Set(s, 255, 2, intSettings);
  // Writes entry 1 a second time. The old 17 has to be cleared first: merely adding the bits of 5
  // to it would leave 21.
  s = IntBitMaskStorage::Set(s, 5, 1, intSettings);
  // Compared as unsigned, so that the set top bit does not matter. Entries 0, 1 and 2 start at
  // bits 0, 8 and 16.
  EXPECT_EQ(static_cast<std::uint32_t>(s), 0xC0000000u | (255u << 16) | (5u << 8) | 200u);
  EXPECT_EQ(IntBitMaskStorage::Get(s, 0, intSettings), 200);
  EXPECT_EQ(IntBitMaskStorage::Get(s, 1, intSettings), 5);

  const auto longSettings = *LongBitMaskStorage::GetStorageSettings(2);
  const std::int64_t longOutside = static_cast<std::int64_t>(0xFFFFFFF000000000ull);
  std::int64_t l = LongBitMaskStorage::Set(longOutside, 1023, 1, longSettings);
  // Writing 0 over 1023 shows that the whole 10-bit block is cleared, as a write that only sets
  // bits would change nothing here.
  l = LongBitMaskStorage::Set(l, 0, 1, longSettings);
  l = LongBitMaskStorage::Set(l, 7, 0, longSettings);
  EXPECT_EQ(static_cast<std::uint64_t>(l), 0xFFFFFFF000000000ull | 7u);
}

struct RefusedWrite {
  const char* kind;
  int entryCount;
  int entryNumber;
  // Wide enough for both kinds of storage; the int case narrows it before the call.
  std::int64_t value;
  std::string expected;
};

// Returns the message of the refusal, so one comparison covers both that the write was refused and
// why. The entry count must be a supported one, since the settings are used without a check.
// Exceptions of another type are not caught and fail the test.
std::string RefusalOf(const RefusedWrite& c) {
  try {
    if (std::string(c.kind) == "int") {
      IntBitMaskStorage::Set(0, static_cast<std::int32_t>(c.value), c.entryNumber,
                             *IntBitMaskStorage::GetStorageSettings(c.entryCount));
    } else {
      LongBitMaskStorage::Set(0, c.value, c.entryNumber, *LongBitMaskStorage::GetStorageSettings(c.entryCount));
    }
  } catch (const std::out_of_range& error) {
    return error.what();
  }
  // Matches no expected message, so an accepted write shows up as a readable mismatch.
  return "(accepted)";
}

TEST(BitMaskStorage, OutOfRangeWritesAreRefusedWithTheEntryTestFirst) {
  // Entries count from 0, so with 5 of them entry 5 is already too high. The case with entry 6 and
  // value 64 breaks both limits and must report the entry.
  const std::vector<RefusedWrite> cases = {
      {"int", 5, 0, 64, "The maximum value for a IntBitMask with 5 entries is 63"},
      {"int", 5, 5, 0, "The maximum number of entries for this IntBitMask is 5"},
      {"int", 5, 6, 0, "The maximum number of entries for this IntBitMask is 5"},
      {"int", 5, 6, 64, "The maximum number of entries for this IntBitMask is 5"},
      {"int", 10, 9, 2, "The maximum value for a IntBitMask with 10 entries is 1"},
      {"long", 6, 2, 64, "The maximum value for a LongBitMask with 6 entries is 63"},
      {"long", 6, 6, 0, "The maximum number of entries for this LongBitMask is 6"},
      {"long", 6, 7, 64, "The maximum number of entries for this LongBitMask is 6"},
      {"long", 1, 0, 2048, "The maximum value for a LongBitMask with 1 entries is 2047"},
      // Below the range: a negative value would spill into other entries, a negative entry has no block.
      {"int", 3, 1, -1, "The maximum value for a IntBitMask with 3 entries is 255"},
      {"long", 3, -1, 1, "The maximum number of entries for this LongBitMask is 3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(c), c.expected) << c.kind << " storage, " << c.entryCount << " entries, entry "
                                        << c.entryNumber << " = " << c.value;
  }
}

TEST(BitMaskStorage, EntriesOutsideTheSettingsReadZero) {
  const auto settings = *IntBitMaskStorage::GetStorageSettings(2);
  // With every bit set, a 0 can come only from the range test, not from empty storage.
  const std::int32_t full = -1;  // every bit set
  EXPECT_EQ(IntBitMaskStorage::Get(full, 1, settings), 511);
  // Entry 2 would start at bit 18, which is set, so reading without the test would give 511 again.
  EXPECT_EQ(IntBitMaskStorage::Get(full, 2, settings), 0);
  EXPECT_EQ(IntBitMaskStorage::Get(full, 40, settings), 0);
  EXPECT_EQ(IntBitMaskStorage::Get(full, -1, settings), 0);
  const auto longSettings = *LongBitMaskStorage::GetStorageSettings(11);
  EXPECT_EQ(LongBitMaskStorage::Get(-1, 10, longSettings), 1);
  // Blocks are 1 bit wide here, so entry 70 would need a shift by 70, more than a 64-bit integer
  // allows. The range test has to come before the shift.
  EXPECT_EQ(LongBitMaskStorage::Get(-1, 70, longSettings), 0);
}

}  // namespace
