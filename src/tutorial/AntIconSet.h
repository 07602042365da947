// One layout of ant mounds (the tutorial scene holds a primary and an alternate one): the mounds
// under the set's object, taken when it wakes, in hierarchy order. Live sets are listed in
// InstancesTracker<AntIconSet> from wake to destruction.
#pragma once

#include <vector>

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"
#include "puzzle/levels/IFlagSet.h"

namespace Velmora::Tutorial {

class TutorialAntIcon;

class AntIconSet : public Host::Component, public Puzzle::IFlagSet {
 public:
  int id = 0;

  static void Describe(Host::ComponentSchema<AntIconSet>& s) { s.Field("id", &AntIconSet::id); }

  void Awake() override;
  void OnDestroy() override;

  const std::vector<TutorialAntIcon*>& AntIcons() const { return antIcons_; }
  std::vector<Puzzle::IFlag*> Flags() const override;
  void SetActive(bool active);

 private:
  std::vector<TutorialAntIcon*> antIcons_;
};

}  // namespace Velmora::Tutorial
