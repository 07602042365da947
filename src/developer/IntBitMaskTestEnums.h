// The int storage test's enumerations: one per number of entries, named after the largest value an
// entry can hold, with one member per entry.
#pragma once

#include "developer/MemberCount.h"

namespace Velmora::Test {

enum class Int1023 : int { val1 };
enum class Int511 : int { val1, val2 };
enum class Int255 : int { val1, val2, val3 };
enum class Int127 : int { val1, val2, val3, val4 };
enum class Int63 : int { val1, val2, val3, val4, val5 };
enum class Int31 : int { val1, val2, val3, val4, val5, val6 };
enum class Int15 : int { val1, val2, val3, val4, val5, val6, val7 };
enum class Int7 : int { val1, val2, val3, val4, val5, val6, val7, val8 };
enum class Int3 : int { val1, val2, val3, val4, val5, val6, val7, val8, val9 };
enum class Int1 : int { val1, val2, val3, val4, val5, val6, val7, val8, val9, val10 };

template <>
inline constexpr int MemberCount<Int1023> = 1;
template <>
inline constexpr int MemberCount<Int511> = 2;
template <>
inline constexpr int MemberCount<Int255> = 3;
template <>
inline constexpr int MemberCount<Int127> = 4;
template <>
inline constexpr int MemberCount<Int63> = 5;
template <>
inline constexpr int MemberCount<Int31> = 6;
template <>
inline constexpr int MemberCount<Int15> = 7;
template <>
inline constexpr int MemberCount<Int7> = 8;
template <>
inline constexpr int MemberCount<Int3> = 9;
template <>
inline constexpr int MemberCount<Int1> = 10;

}  // namespace Velmora::Test
