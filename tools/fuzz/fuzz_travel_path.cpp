// Travel paths: a bad anchor, tangent or count refuses the path; a path taken gives as many points
// as it promises, all of them finite.
// Seeds: assets/TravelPaths
#include <cmath>

#include "FuzzSupport.h"
#include "ui/travelpath/SplinePath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("TravelPaths/Fuzz", data, size);
  const auto path = Velmora::UI::SplinePath::Load("TravelPaths/Fuzz");
  if (!path) return 0;
  const auto points = path->Points();
  if (static_cast<int>(points.size()) != path->PointCount()) __builtin_trap();
  for (const auto& point : points)
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) __builtin_trap();
  return 0;
}
