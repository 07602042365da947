// The authored data of our skeletal-animation stand-in: bodies, each with animations (a duration and
// the sprite frames it steps through) and skins (a tint over the body).
//
// Resource form ("Skeletons/<name>"):
//   {"collection": "Skeletons",
//    "bodies": [{"name": "Nalweh", "skins": [{"name": "default", "color": "#C08040"}],
//                "animations": [{"name": "idle", "duration": 1.0, "frames": ["nalweh_idle_0", ...]}]}]}
// "collection" names the sprite collection the frames belong to. A body needs at least one skin
// (the first is its default); an animation's duration is above 0 and it names at least one frame.
// A wrong type or value anywhere refuses the whole file with one error naming the field.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"

namespace Host {

struct SkeletonAnimationData {
  std::string name;
  float duration = 1;               // seconds of one pass
  std::vector<std::string> frames;  // shown in equal shares of the duration

  // The frame shown `time` seconds into the animation: looping wraps around, otherwise the last holds.
  const std::string& FrameAt(float time, bool loop) const;
};

struct SkeletonSkin {
  std::string name;
  Color color = Color::white();
};

struct SkeletonBody {
  std::string name;
  std::vector<SkeletonSkin> skins;
  std::vector<SkeletonAnimationData> animations;

  const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
  const SkeletonSkin* FindSkin(std::string_view skin) const;
};

struct SkeletonData {
  std::string collection;
  std::vector<SkeletonBody> bodies;

  const SkeletonBody* FindBody(std::string_view body) const;
};

void from_json(const nlohmann::json& j, SkeletonData& out);

}  // namespace Host
