/*
 * Keeps the object's own data and hands the consequences of a change to its world, which handles
 * activity, tags, new components, parents and root order.
 */
#include "host/objects/GameObject.h"

#include "host/loop/World.h"

namespace Host {

GameObject::GameObject(World* world, std::string name_) : name(std::move(name_)), world_(world), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  // Setting the same value again causes no callbacks.
  if (active_ == active) return;
  active_ = active;
  world_->OnActiveChanged(*this);
}

void GameObject::SetTag(std::string tag) { world_->SetTagOf(*this, std::move(tag)); }

Component* GameObject::AddComponent(std::shared_ptr<Component> component, const ComponentType* type) {
  Component* raw = component.get();
  raw->owner_ = this;
  // The AddComponent template passes null, which leaves the component's type as it was.
  if (type) raw->type_ = type;
  components_.push_back(std::move(component));
  // Must precede the call to the world: the component can wake inside it and ask for a type whose
  // kept answer is null.
  ForgetLookups();
  world_->OnComponentAdded(*this, *raw);
  return raw;
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

void GameObject::OnParentChanged() { world_->OnParentChanged(*this); }
void GameObject::OnSiblingOrderChanged() { world_->OnSiblingOrderChanged(); }
int GameObject::RootIndex() const { return world_->RootIndex(*this); }
void GameObject::SetRootIndex(int index) { world_->SetRootIndex(*this, index); }

}  // namespace Host
