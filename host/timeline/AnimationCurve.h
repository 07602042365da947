// A key-framed curve of one float over a clip's local time.
//
// Keys stay sorted by time. Between two keys the value moves from the first to the second along the
// first key's ease; before the first key the curve holds the first value, after the last the last.
// A curve without keys has no value of its own: whoever applies it leaves its target as it is.
//
// Scene form: a list of keys (see Keyframe.h), in any order.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "host/timeline/Keyframe.h"

namespace Host {

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  bool IsEmpty() const { return keys_.empty(); }
  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }
  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // Returns the index the key landed at; a key at the time of an existing one goes after it.
  int AddKey(Keyframe key);
  // Out-of-range indices are ignored.
  void RemoveKey(int index);
  // Replaces a key (its time may change; the curve re-sorts); returns its new index, -1 when out of range.
  int MoveKey(int index, Keyframe key);

 private:
  std::vector<Keyframe> keys_;
};

void from_json(const nlohmann::json& j, AnimationCurve& out);

}  // namespace Host
