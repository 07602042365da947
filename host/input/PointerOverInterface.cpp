// The installed over-interface query.
#include "host/input/PointerOverInterface.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
PointerOverInterface::Query& Current() {
  static PointerOverInterface::Query query;
  static StaticReset reset([] { query = nullptr; });
  return query;
}
PointerOverInterface::Query& Overlay() {
  static PointerOverInterface::Query query;
  static StaticReset reset([] { query = nullptr; });
  return query;
}
}  // namespace

void PointerOverInterface::SetQuery(Query query) { Current() = std::move(query); }
void PointerOverInterface::SetOverlayQuery(Query query) { Overlay() = std::move(query); }
bool PointerOverInterface::IsAvailable() { return static_cast<bool>(Current()); }
bool PointerOverInterface::IsOver(int fingerId) {
  if (Overlay() && Overlay()(fingerId)) return true;
  return Current() ? Current()(fingerId) : false;
}

}  // namespace Host
