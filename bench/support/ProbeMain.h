// The main() of a benchmark program that also has a probe: `PROGRAM --probe KIND COUNT` runs the
// probe (for tools/callgrind-frame) instead of the benchmarks; anything else runs the benchmarks.
#pragma once

#include <string_view>

namespace Bench {

using Probe = int (*)(std::string_view kind, int count);

// `kinds` is shown in the usage line ("logic|idle|draw|window").
int MainWithProbe(int argc, char** argv, std::string_view kinds, Probe probe);

}  // namespace Bench
