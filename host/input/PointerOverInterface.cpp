// The installed over-interface query.
#include "host/input/PointerOverInterface.h"

#include "host/core/Statics.h"
#include "host/input/Input.h"

namespace Host {

namespace {
PointerOverInterface::Query& Current() {
  static PointerOverInterface::Query query;
  static StaticReset reset([] { query = nullptr; });
  return query;
}
PointerOverInterface::PointQuery& Overlay() {
  static PointerOverInterface::PointQuery query;
  static StaticReset reset([] { query = nullptr; });
  return query;
}
}  // namespace

void PointerOverInterface::SetQuery(Query query) { Current() = std::move(query); }
void PointerOverInterface::SetOverlayQuery(PointQuery query) { Overlay() = std::move(query); }
bool PointerOverInterface::IsAvailable() { return static_cast<bool>(Current()); }

// The first test is needed because calling an empty std::function throws.
bool PointerOverInterface::IsOverOverlay(Vector2 screenPoint) { return Overlay() && Overlay()(screenPoint); }

// The overlay takes a point and the interface's query a finger id, so the finger's position is
// looked up among this frame's touches. A finger missing from that list, or outside the overlay,
// is left to the query; without a query the answer is false.
bool PointerOverInterface::IsOver(int fingerId) {
  if (Overlay())
    for (const Touch& touch : Input::touches())
      if (touch.fingerId == fingerId && Overlay()(touch.position)) return true;
  return Current() ? Current()(fingerId) : false;
}

}  // namespace Host
