/*
 * Every draw goes through Next, which asks the installed generator or, without one, the engine.
 * The engine starts from a fixed seed, so the same calls give the same numbers until InitState
 * reseeds it.
 */
#include "host/core/Random.h"

#include <cmath>
#include <random>

#include "host/core/Statics.h"

namespace Host {

namespace {
struct RandomState {
  std::mt19937_64 engine{0x5eedu};
  std::function<double()> generator;
};
RandomState& State() {
  static RandomState state;
  static StaticReset reset([] { state = RandomState{}; });
  return state;
}
double Next() {
  auto& s = State();
  if (s.generator) {
    const double v = s.generator();
    // Forces a generator's result below 1, since the integer Range would otherwise return max,
    // which it excludes: 0.99 with Range(0, 3) gives floor(2.97), 2.
    return v < 0 ? 0 : (v >= 1 ? std::nextafter(1.0, 0.0) : v);
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine);
}
}  // namespace

float Random::value() { return static_cast<float>(Next()); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<double>(max) - static_cast<double>(min);
  return min + static_cast<int>(std::floor(Next() * span));
}

float Random::Range(float min, float max) { return min + static_cast<float>(Next()) * (max - min); }

void Random::InitState(std::uint64_t seed) { State().engine.seed(seed); }

void Random::SetGenerator(std::function<double()> generator) { State().generator = std::move(generator); }

}  // namespace Host
