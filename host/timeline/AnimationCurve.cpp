/*
 * Keeps keys sorted by time and interpolates between the two that surround a given time. Sorting
 * happens only on insertion: the constructor, MoveKey and JSON reading all go through AddKey, and
 * the binary search in Evaluate relies on that order.
 */
#include "host/timeline/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/math/Mathf.h"

namespace Host {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const auto& key : keys) AddKey(key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key later than the time; the one before it starts the segment.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  // The early returns leave a time strictly between the first and last key, so next is neither
  // begin nor end and the key before it exists. With linear keys 0 at 0 s and 10 at 2 s, time 0.5
  // gives fraction 0.25 and value 2.5.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  return Mathf::Lerp(a.value, b.value, Host::Evaluate(a.ease, (time - a.time) / span));
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= length()) return -1;
  // The returned index therefore counts positions with the old key already gone.
  RemoveKey(index);
  return AddKey(key);
}

void from_json(const nlohmann::json& j, AnimationCurve& out) {
  if (!j.is_array()) throw std::runtime_error("a curve is a list of keys");
  out = AnimationCurve(j.get<std::vector<Keyframe>>());
}

}  // namespace Host
