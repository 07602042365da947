// The number of members of a test enumeration, which is the number of entries its storage test uses.
#pragma once

namespace Velmora::Test {

// Specialised next to each enumeration; an enumeration without a count does not compile.
template <class T>
inline constexpr int MemberCount = 0;

}  // namespace Velmora::Test
