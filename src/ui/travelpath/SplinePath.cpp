/*
 * Reads and writes a travel path as JSON and samples it into the points of a vector line. Load
 * goes through the resource cache, which fills a SplinePath by from_json and so rejects anchors
 * that would give points that are not finite. Points does the sampling both for that check and for
 * GetLine, so the two work on the same curve.
 */
#include "ui/travelpath/SplinePath.h"

#include <nlohmann/json.hpp>
#include <cmath>
#include <stdexcept>

#include "framework/ConfigJson.h"
#include "host/math/MathJson.h"
#include "host/resources/Resources.h"

namespace Velmora::UI {

namespace {

// An empty text leaves out as it was; a name that EnumFromText does not know throws, so a misspelt
// value is not quietly taken for a default.
template <class E>
void ReadEnum(const nlohmann::json& j, const char* name, E& out) {
  std::string text;
  ConfigJson::Read(j, name, text);
  if (!text.empty() && !Host::EnumFromText(text, out))
    throw std::invalid_argument(std::string("field '") + name + "': unknown name '" + text + "'");
}

std::optional<SplineTangent> ReadTangent(const nlohmann::json& j, const char* name) {
  const auto it = j.find(name);
  // Missing and null both mean no handle, which SplineAnchor reads as a zero offset.
  if (it == j.end() || it->is_null()) return std::nullopt;
  ConfigJson::RequireObject(*it, name);
  SplineTangent tangent;
  ConfigJson::Read(*it, "magnitude", tangent.magnitude);
  ConfigJson::Read(*it, "angle", tangent.angle);
  return tangent;
}

bool Finite(const Host::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A number past a float's range reads as infinity, and the line's points would then all be lost in
// it; refuse the path instead, naming the anchor.
void RequireFinitePoints(const SplinePath& path) {
  for (std::size_t i = 0; i < path.anchorPoints.size(); ++i) {
    const SplineAnchor& a = path.anchorPoints[i];
    if (!Finite(a.position) || !Finite(a.ControlIn()) || !Finite(a.ControlOut()))
      throw std::invalid_argument("field 'anchorPoints' entry " + std::to_string(i) +
                                  ": a position or tangent is too large");
  }
  // Near the largest float the rounding of those sums can still overflow.
  for (const auto& point : path.Points())
    if (!Finite(point)) throw std::invalid_argument("field 'anchorPoints': a point of the line is too large");
}

// The null written here is what ReadTangent turns back into a missing tangent.
nlohmann::json TangentJson(const std::optional<SplineTangent>& tangent) {
  if (!tangent) return nullptr;
  return {{"magnitude", tangent->magnitude}, {"angle", tangent->angle}};
}

}  // namespace

// Gives segments + 1 points per curve, both ends included, so an inner anchor appears twice: three
// anchors at 30 segments make 2 * 31 = 62 points. EditTravelPath indexes its line by the same
// layout.
std::vector<Host::Vector3> SplinePath::Points() const {
  std::vector<Host::Vector3> points;
  // Init stores segments unchecked, so a value below 1 is raised here; 0 would otherwise become
  // the divisor below.
  const int s = segments < 1 ? 1 : segments;
  points.reserve(static_cast<std::size_t>(PointCount(static_cast<int>(anchorPoints.size()), s)));
  // Written as k + 1 because size() - 1 is unsigned and would wrap around for an empty list.
  for (std::size_t k = 0; k + 1 < anchorPoints.size(); ++k) {
    const SplineAnchor& from = anchorPoints[k];
    const SplineAnchor& to = anchorPoints[k + 1];
    for (int j = 0; j <= s; ++j)
      points.push_back(Host::Bezier(from.position, from.ControlOut(), to.ControlIn(), to.position, static_cast<float>(j) / s));
  }
  return points;
}

Host::VectorLine* SplinePath::GetLine() const {
  auto* line = Host::VectorLine::Create(name, Points(), lineWidth, lineType, joins);
  return line;
}

void SplinePath::Init(std::string name_, std::vector<SplineAnchor> anchorPoints_, float lineWidth_, Host::LineType lineType_,
                      Host::Joins joins_, int segments_) {
  name = std::move(name_);
  anchorPoints = std::move(anchorPoints_);
  lineWidth = lineWidth_;
  lineType = lineType_;
  joins = joins_;
  segments = segments_;
}

namespace {
// The resource cache keeps one shared path per resource.
struct SplinePathAsset {
  std::shared_ptr<const SplinePath> path;
};
// The path is filled first and only then stored as const, so callers sharing it through the cache
// cannot change it for one another.
void from_json(const nlohmann::json& j, SplinePathAsset& asset) {
  auto path = std::make_shared<SplinePath>();
  j.get_to(*path);
  asset.path = std::move(path);
}
}  // namespace

// The caller shares ownership, so the path lives as long as someone holds it. The result is null
// when Resources::Load gives no asset.
std::shared_ptr<const SplinePath> SplinePath::Load(std::string_view resourcePath) {
  auto asset = Host::Resources::Load<SplinePathAsset>(resourcePath);
  return asset ? asset->path : nullptr;
}

// Bad values throw, and by then path may already be partly filled.
void from_json(const nlohmann::json& j, SplinePath& path) {
  ConfigJson::RequireObject(j, "SplinePath");
  ConfigJson::Read(j, "name", path.name);
  ReadEnum(j, "lineType", path.lineType);
  ReadEnum(j, "joins", path.joins);
  ConfigJson::Read(j, "lineWidth", path.lineWidth);
  ConfigJson::Read(j, "segments", path.segments);
  if (path.segments < 1) throw std::invalid_argument("field 'segments': must be at least 1");
  path.anchorPoints.clear();
  const auto anchors = j.find("anchorPoints");
  // A missing list is accepted as a path without anchors; the clear above has dropped those the
  // object held before.
  if (anchors == j.end()) return;
  if (!anchors->is_array()) throw std::invalid_argument("field 'anchorPoints': expected a list");
  for (const auto& a : *anchors) {
    ConfigJson::RequireObject(a, "anchorPoints entry");
    SplineAnchor anchor;
    ConfigJson::Read(a, "position", anchor.position);
    anchor.tangentIn = ReadTangent(a, "tangentIn");
    anchor.tangentOut = ReadTangent(a, "tangentOut");
    ConfigJson::Read(a, "isUniform", anchor.isUniform);
    path.anchorPoints.push_back(anchor);
  }
  // Comes last because it samples the whole line and needs the anchors and segments in place.
  RequireFinitePoints(path);
}

void to_json(nlohmann::json& j, const SplinePath& path) {
  j = {{"name", path.name},           {"lineType", Host::ToText(path.lineType)}, {"joins", Host::ToText(path.joins)},
       {"lineWidth", path.lineWidth}, {"segments", path.segments},                {"anchorPoints", nlohmann::json::array()}};
  for (const auto& a : path.anchorPoints)
    j["anchorPoints"].push_back({{"position", {a.position.x, a.position.y, a.position.z}},
                                 {"tangentIn", TangentJson(a.tangentIn)},
                                 {"tangentOut", TangentJson(a.tangentOut)},
                                 {"isUniform", a.isUniform}});
}

}  // namespace Velmora::UI
