/*
 * Forwards to the owning object and tells the world about real changes of the enabled flag.
 */
#include "host/objects/Component.h"

#include "host/loop/World.h"
#include "host/objects/GameObject.h"

namespace Host {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored even without an owner or after destruction; only the notice is skipped.
  if (owner_ && !IsDestroyed()) owner_->world().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && live_; }

}  // namespace Host
