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
}  // namespace

void PointerOverInterface::SetQuery(Query query) { Current() = std::move(query); }
bool PointerOverInterface::IsAvailable() { return static_cast<bool>(Current()); }
bool PointerOverInterface::IsOver(int fingerId) { return Current() ? Current()(fingerId) : false; }

}  // namespace Host
