// The long storage test's enumerations: one per number of entries, named after the largest value an
// entry can hold, with one member per entry.
#pragma once

#include "developer/MemberCount.h"

namespace Velmora::Test {

// One member leaves a block of 12 - 1 = 11 bits, hence 2047. The members keep their default values
// from 0 up, because LongStorageTest casts them straight to entry numbers.
enum class Long2047 : int { val1 };
enum class Long1023 : int { val1, val2 };
enum class Long511 : int { val1, val2, val3 };
enum class Long255 : int { val1, val2, val3, val4 };
enum class Long127 : int { val1, val2, val3, val4, val5 };
enum class Long63 : int { val1, val2, val3, val4, val5, val6 };
enum class Long31 : int { val1, val2, val3, val4, val5, val6, val7 };
enum class Long15 : int { val1, val2, val3, val4, val5, val6, val7, val8 };
enum class Long7 : int { val1, val2, val3, val4, val5, val6, val7, val8, val9 };
enum class Long3 : int { val1, val2, val3, val4, val5, val6, val7, val8, val9, val10 };
enum class Long1 : int { val1, val2, val3, val4, val5, val6, val7, val8, val9, val10, val11 };

// The counts are written by hand and must change together with the enumeration: LongStorageTest
// sizes its blocks from them, so a wrong count gives another block width than the name says.
template <>
inline constexpr int MemberCount<Long2047> = 1;
template <>
inline constexpr int MemberCount<Long1023> = 2;
template <>
inline constexpr int MemberCount<Long511> = 3;
template <>
inline constexpr int MemberCount<Long255> = 4;
template <>
inline constexpr int MemberCount<Long127> = 5;
template <>
inline constexpr int MemberCount<Long63> = 6;
template <>
inline constexpr int MemberCount<Long31> = 7;
template <>
inline constexpr int MemberCount<Long15> = 8;
template <>
inline constexpr int MemberCount<Long7> = 9;
template <>
inline constexpr int MemberCount<Long3> = 10;
// Eleven is the largest count for which GetStorageSettings returns settings, and LongStorageTest
// relies on getting them.
template <>
inline constexpr int MemberCount<Long1> = 11;

}  // namespace Velmora::Test
