// The depth-sort pass: orders every active iso transform back to front, writes its depthOrder and
// world position, then calls each registered per-transform hook on it, in that order.
//
// Order: larger IsoProjection::Depth first; ties by iso y, then z, then x ascending, so the pass is
// deterministic. Install() runs the pass in the frame's render phase; Sort() runs it at once.
#pragma once

#include <vector>

#include "host/core/Delegate.h"

namespace Host {

class IsoTransform;
class World;

class IsoSorting {
 public:
  using Hook = Delegate<void(IsoTransform&)>;

  static void AddHook(Hook hook);
  static void RemoveHook(const Hook& hook);
  static void Sort(World& world);
  static void Install(World& world);
  static void Uninstall(World& world);

 private:
  static std::vector<Hook>& Hooks();
  static void SortCurrent();
};

}  // namespace Host
