/*
 * Reads a skeleton from JSON, and finds its parts by name and its frames by time. from_json throws
 * on the first fault, naming the field. What it lets through has at least one skin per body, and
 * at least one frame and a duration above 0 per animation; SkeletonAnimation takes first elements
 * on the strength of that. The Find methods return pointers into the vectors, good only while the
 * SkeletonData lives unchanged.
 */
#include "host/skeleton/SkeletonData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/core/Format.h"
#include "host/math/MathJson.h"

namespace Host {

namespace {

// The member `key` of `j`, which must be of the wanted kind; `where` names the field for the error.
const nlohmann::json& Member(const nlohmann::json& j, const char* key, nlohmann::json::value_t kind, const std::string& where) {
  const auto it = j.find(key);
  // number_float stands for any number here, because the library stores a plain 2 as an integer
  // kind and an exact comparison would refuse it. A `j` that is not an object finds nothing and is
  // reported as a missing field.
  const bool number = kind == nlohmann::json::value_t::number_float;
  if (it == j.end() || (number ? !it->is_number() : it->type() != kind))
    throw std::runtime_error(Format("field '{0}.{1}' is missing or of the wrong type", where, key));
  return *it;
}

}  // namespace

// Splits the duration evenly among the frames. With 4 frames over 2 seconds, time 2.5 gives a
// share of 1.25: looping keeps 0.25, times 4 is index 1, while without looping the last frame is
// held.
const std::string& SkeletonAnimationData::FrameAt(float time, bool loop) const {
  static const std::string none;
  if (frames.empty()) return none;
  const auto count = static_cast<float>(frames.size());
  float share = duration > 0 ? time / duration : 0;
  if (loop)
    share -= std::floor(share);
  else if (share >= 1)
    return frames.back();
  // The lower bound catches negative time without looping. The upper one, on the next line,
  // catches rounding: a tiny negative share can wrap to exactly 1, which would index one past the
  // end.
  const auto index = static_cast<std::size_t>(std::fmax(0.0f, std::floor(share * count)));
  return frames[index < frames.size() ? index : frames.size() - 1];
}

// Names are not checked for duplicates when read, so the first match wins, here and in the other
// two lookups.
const SkeletonAnimationData* SkeletonBody::FindAnimation(std::string_view animation) const {
  for (const auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

const SkeletonSkin* SkeletonBody::FindSkin(std::string_view skin) const {
  for (const auto& s : skins)
    if (s.name == skin) return &s;
  return nullptr;
}

const SkeletonBody* SkeletonData::FindBody(std::string_view body) const {
  for (const auto& b : bodies)
    if (b.name == body) return &b;
  return nullptr;
}

void from_json(const nlohmann::json& j, SkeletonData& out) {
  using Kind = nlohmann::json::value_t;
  if (!j.is_object()) throw std::runtime_error("a skeleton file is one object");
  // Filled apart and moved into `out` at the end, so a throw leaves `out` as it was.
  SkeletonData data;
  data.collection = Member(j, "collection", Kind::string, "skeleton").get<std::string>();
  const auto& bodies = Member(j, "bodies", Kind::array, "skeleton");
  for (std::size_t b = 0; b < bodies.size(); ++b) {
    const std::string where = Format("bodies[{0}]", b);
    if (!bodies[b].is_object()) throw std::runtime_error(Format("field '{0}' is not an object", where));
    SkeletonBody body;
    body.name = Member(bodies[b], "name", Kind::string, where).get<std::string>();
    const auto& skins = Member(bodies[b], "skins", Kind::array, where);
    if (skins.empty()) throw std::runtime_error(Format("field '{0}.skins' lists no skin", where));
    for (std::size_t s = 0; s < skins.size(); ++s) {
      const std::string at = Format("{0}.skins[{1}]", where, s);
      SkeletonSkin skin;
      skin.name = Member(skins[s], "name", Kind::string, at).get<std::string>();
      if (skins[s].contains("color")) {
        // The colour reader's own error is replaced by one that says which skin is at fault.
        try {
          skin.color = skins[s].at("color").get<Color>();
        } catch (const std::exception&) {
          throw std::runtime_error(Format("field '{0}.color' is not a colour", at));
        }
      }
      body.skins.push_back(std::move(skin));
    }
    const auto& animations = Member(bodies[b], "animations", Kind::array, where);
    for (std::size_t a = 0; a < animations.size(); ++a) {
      const std::string at = Format("{0}.animations[{1}]", where, a);
      SkeletonAnimationData animation;
      animation.name = Member(animations[a], "name", Kind::string, at).get<std::string>();
      animation.duration = Member(animations[a], "duration", Kind::number_float, at).get<float>();
      // Checked after the conversion to float, so a number too small for a float, such as 1e-50,
      // becomes 0 and is refused as well.
      if (!(animation.duration > 0)) throw std::runtime_error(Format("field '{0}.duration' must be above 0", at));
      const auto& frames = Member(animations[a], "frames", Kind::array, at);
      if (frames.empty()) throw std::runtime_error(Format("field '{0}.frames' lists no frame", at));
      for (std::size_t f = 0; f < frames.size(); ++f) {
        if (!frames[f].is_string()) throw std::runtime_error(Format("field '{0}.frames[{1}]' is not a text", at, f));
        animation.frames.push_back(frames[f].get<std::string>());
      }
      body.animations.push_back(std::move(animation));
    }
    data.bodies.push_back(std::move(body));
  }
  out = std::move(data);
}

}  // namespace Host
