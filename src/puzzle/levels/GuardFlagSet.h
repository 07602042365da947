// One complete solution layout of puzzle 5-2: the parent object of its guard flags and numbers.
// The flags and numbers are every GuardFlag and GuardNumber among the set's descendants (inactive
// ones too), in hierarchy order, taken when the set wakes. Listed in InstancesTracker<GuardFlagSet>.
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "puzzle/levels/IFlagSet.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Puzzle {

class GuardFlag;
class GuardNumber;

class GuardFlagSet : public Host::Component, public IFlagSet {
 public:
  static void Describe(Host::ComponentSchema<GuardFlagSet>& s);

  int id = 0;  // authored, read by nothing

  // The live ones, in their order.
  std::vector<GuardFlag*> GuardFlags() const;
  std::vector<GuardNumber*> GuardNumbers() const;
  std::vector<IFlag*> Flags() const override;
  // Shows or hides the set's object, and with it every flag and number.
  void SetActive(bool active);

  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Host::Handle<GuardFlag>> guardFlags_;
  std::vector<Host::Handle<GuardNumber>> guardNumbers_;
};

}  // namespace Velmora::Puzzle
