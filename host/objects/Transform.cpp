/*
 * Works out world position, rotation and scale from the local values and the parent chain, and
 * keeps parent and child lists in step. World reads go through Resolved(), which brings the
 * parent's cache up to date first, then rebuilds its own if its inputs differ; the new stamp is
 * how children notice on their next read. World setters convert through the parent and write only
 * local fields, so the next read finds the change. The pass and stamp counters are shared by all
 * transforms.
 */
#include "host/objects/Transform.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "host/objects/GameObject.h"

namespace Host {

namespace {

// The open read-only pass (0: none) and how deep passes nest. Main thread only.
std::uint64_t openPass = 0;
int passDepth = 0;
std::uint64_t lastPass = 0;
std::uint64_t lastStamp = 0;

// Bit for bit: a cache made from -0 is not the cache of +0, and one made from NaN stays that one.
template <class T>
bool Same(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Transform::ReadOnlyPass::ReadOnlyPass() {
  // Only the outermost pass takes a new number: nested ones share its checks, and a mark left in
  // checkedInPass_ by an earlier pass cannot match.
  if (passDepth++ == 0) openPass = ++lastPass;
}

Transform::ReadOnlyPass::~ReadOnlyPass() {
  if (--passDepth == 0) openPass = 0;
}

bool Transform::IsCacheCurrent(std::uint64_t parentStamp) const {
  return stamp_ != 0 && madeFromParent_ == parent_ && madeFromParentStamp_ == parentStamp && Same(madeFromPosition_, localPosition) &&
         Same(madeFromRotation_, localRotation) && Same(madeFromScale_, localScale);
}

const Transform::WorldValues& Transform::Resolved() const {
  if (openPass != 0 && checkedInPass_ == openPass) {
    assert(IsCacheCurrent(parent_ ? parent_->stamp_ : 0) && "a transform changed during a read-only pass");
    return world_;
  }
  // The parent must be resolved before its stamp is read, since resolving may change it. With
  // stamps root 1, middle 2, leaf 3, moving the root and then reading the leaf gives root 4,
  // middle 5, leaf 6.
  const WorldValues* above = parent_ ? &parent_->Resolved() : nullptr;
  const std::uint64_t parentStamp = parent_ ? parent_->stamp_ : 0;
  if (!IsCacheCurrent(parentStamp)) {
    // The same arithmetic, in the same order, as composing through the chain at every read did, so
    // every value (and every pixel drawn from it) comes out the same.
    if (above) {
      world_.position = above->position + above->rotation * Vector3::Scale(above->scale, localPosition);
      world_.rotation = above->rotation * localRotation;
      world_.scale = Vector3::Scale(above->scale, localScale);
    } else {
      world_.position = localPosition;
      world_.rotation = localRotation;
      world_.scale = localScale;
    }
    madeFromPosition_ = localPosition;
    madeFromRotation_ = localRotation;
    madeFromScale_ = localScale;
    madeFromParent_ = parent_;
    madeFromParentStamp_ = parentStamp;
    stamp_ = ++lastStamp;
  }
  // Outside a pass this stores 0, which the test at the top never accepts, so the next read
  // compares again.
  checkedInPass_ = openPass;
  return world_;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quaternion world) {
  // Solves parent * local = world for local; the inverse stands on the left because quaternion
  // products do not commute.
  localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldValues& w = Resolved();
  const Vector3 here = w.rotation * Vector3::Scale(w.scale, local);
  return w.position + here;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldValues& w = Resolved();
  const Vector3 d = Quaternion::Inverse(w.rotation) * (world - w.position);
  const Vector3 s = w.scale;
  // An axis scaled to 0 cannot be undone; it gives 0 instead of an infinity or NaN.
  auto safe = [](float v, float by) { return by != 0.0f ? v / by : 0.0f; };
  return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) return;  // would make a cycle
  // Read before the links change: afterwards the same calls would compose through the new parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // Unlike in InverseTransformPoint, a zero parent scale keeps the world value: world 3 under
    // parent 2 gives 1.5, under parent 0 it stays 3.
    auto safe = [](float v, float by) { return by != 0.0f ? v / by : v; };
    localScale = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
  }
  owner_->OnParentChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->RootIndex();
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    owner_->SetRootIndex(index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the erase, so the index counts the remaining siblings and their size means the
  // end: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  // Siblings draw (and take presses) in this order: what is kept about the order must hear of it.
  owner_->OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first child with a matching name at each level and never backtracks to a later
// namesake. Empty parts are skipped, so "A//B" equals "A/B" and an empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->owner_->name == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

void Transform::RemoveChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace Host
