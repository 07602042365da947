/*
 * Runs the given probe and returns its result as the exit code when the first argument is --probe,
 * and otherwise hands the command line to Google Benchmark.
 */
#include "support/ProbeMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace Bench {

int MainWithProbe(int argc, char** argv, std::string_view kinds, Probe probe) {
  if (argc >= 2 && std::string_view(argv[1]) == "--probe") {
    // The four are program, --probe, kind and count.
    if (argc != 4) {
      std::fprintf(stderr, "usage: %s --probe %.*s COUNT\n", argv[0], static_cast<int>(kinds.size()), kinds.data());
      return 2;
    }
    return probe(argv[2], std::atoi(argv[3]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace Bench
