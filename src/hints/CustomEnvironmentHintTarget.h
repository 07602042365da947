// A spot of a puzzle scene that a hint marker can stand over, placed by the authors: named after its
// object, at the iso position of the object's iso transform (converted to world space on every call).
// Every custom target is listed in InstancesTracker<CustomEnvironmentHintTarget> from wake to
// destruction. The kinds: ColumnHintTarget (the tutorial's board columns) and GuardNumberHintTarget.
#pragma once

#include "hints/IEnvironmentHintTarget.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class IsoTransform;
}  // namespace Host

namespace Velmora::Puzzle::Hints {

class CustomEnvironmentHintTarget : public Host::Component, public IEnvironmentHintTarget {
 public:
  std::string Name() const override;
  Host::Vector3 CalculateWorldPos() const override;

  // The iso transform of its own object, taken at wake; null without one (the target then sits at
  // the iso origin).
  Host::IsoTransform* GetIsoTransform() const;

  // This target as a T when it is one, otherwise null.
  template <class T>
  T* As() {
    return dynamic_cast<T*>(this);
  }

  // A handle for a marker's Target: reads empty once this component is freed.
  Host::Handle<IEnvironmentHintTarget> AsTarget();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<CustomEnvironmentHintTarget>& s);

 protected:
  // The iso position of the own object; the origin without an iso transform.
  Host::Vector3 IsoPosition() const;

 private:
  Host::Handle<Host::IsoTransform> _isoTransform;
  bool _tracked = false;
};

}  // namespace Velmora::Puzzle::Hints
