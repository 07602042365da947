// A travel path: anchors joined by cubic Bezier curves of `segments` line segments each, turned into
// one polyline by GetLine. Authored as JSON (a resource, or inline in a travel record):
//   { "name": "Chapter 2", "lineType": "Continuous", "joins": "Weld", "lineWidth": 6, "segments": 30,
//     "anchorPoints": [ { "position": [-5, 0, 0], "tangentOut": { "magnitude": 2, "angle": 30 } }, ... ] }
// A missing tangent is no handle.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/render/VectorLine.h"
#include "ui/travelpath/SplineAnchor.h"

namespace Velmora::UI {

class SplinePath {
 public:
  // The polyline has (anchors - 1) x (segments + 1) points: point k x (segments + 1) is anchor k, the
  // last point the last anchor, and neighbouring curves both hold the anchor they share.
  static int PointCount(int anchors, int segments) { return anchors < 2 ? 0 : (anchors - 1) * (segments + 1); }
  int PointCount() const { return PointCount(static_cast<int>(anchorPoints.size()), segments); }

  // A new vector line named after the path with the path's width, type and joins. The other line
  // types get the same points as a continuous one.
  Host::VectorLine* GetLine() const;
  // The polyline's points alone.
  std::vector<Host::Vector3> Points() const;
  void Init(std::string name, std::vector<SplineAnchor> anchorPoints, float lineWidth, Host::LineType lineType,
            Host::Joins joins, int segments);

  // The path at a resource path; none, with an error logged, when it is missing or broken.
  static std::shared_ptr<const SplinePath> Load(std::string_view resourcePath);

  std::string name;
  Host::LineType lineType = Host::LineType::Continuous;
  Host::Joins joins = Host::Joins::Fill;
  float lineWidth = 1;
  std::vector<SplineAnchor> anchorPoints;
  int segments = 30;
};

// Throws std::invalid_argument naming the field on a wrong type or value.
void from_json(const nlohmann::json& j, SplinePath& path);
void to_json(nlohmann::json& j, const SplinePath& path);

}  // namespace Velmora::UI
