/*
 * Builds sprite collections from JSON and finds frames and clips in them by name. Load answers
 * from a cache shared by the whole program; otherwise it checks the name, reads the resource and
 * hands it to FromJson, then caches the outcome even when it is null. FromJson reads frames before
 * clips, because a clip stores frame ids and an id is a position in the finished frame list. Small
 * flaws cost one entry, while a wrong type or a missing name ends the whole read with null.
 */
#include "host/sprites/SpriteCollection.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/math/MathJson.h"
#include "host/resources/JsonErrors.h"
#include "host/resources/Resources.h"

namespace Host {

namespace {

SpriteShape ShapeFromText(const std::string& shape) {
  static const std::map<std::string, SpriteShape, std::less<>> shapes = {
      {"rect", SpriteShape::Rect},           {"diamond", SpriteShape::Diamond},   {"ellipse", SpriteShape::Ellipse},
      {"isoTile", SpriteShape::IsoTile},     {"isoOutline", SpriteShape::IsoOutline}, {"isoBlock", SpriteShape::IsoBlock},
      {"isoEdge", SpriteShape::IsoEdge},     {"isoCornerV", SpriteShape::IsoCornerV},
      {"isoCornerH", SpriteShape::IsoCornerH}, {"isoBox", SpriteShape::IsoBox}};
  const auto it = shapes.find(shape);
  // Unknown shape text falls back to Rect without an error.
  return it == shapes.end() ? SpriteShape::Rect : it->second;
}
std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>>& Cache() {
  // std::less<> lets find take a string_view without building a string. A null value means an
  // earlier load failed. The reset drops the cache's shares; a sprite that still holds a
  // collection keeps it alive.
  static std::map<std::string, std::shared_ptr<const SpriteCollection>, std::less<>> cache;
  static StaticReset reset([] { cache.clear(); });
  return cache;
}

// j[key] read as T at its place, or `fallback` when j has no such key.
template <class T>
T Value(const nlohmann::json& j, const char* key, T fallback) {
  // find gives end() for a value that is not an object too, so such a j yields the fallback.
  const auto found = j.find(key);
  if (found == j.end()) return fallback;
  return ReadAt(key, [&] { return found->template get<T>(); });
}

const nlohmann::json& ListOf(const nlohmann::json& j, const char* key) {
  // Static, because the function returns a reference and an absent list must still refer to
  // something that lives on.
  static const nlohmann::json none = nlohmann::json::array();
  const auto found = j.find(key);
  if (found == j.end()) return none;
  if (!found->is_array()) throw std::invalid_argument(std::string(key) + ": must be a list");
  return *found;
}

// Refuses empty names and names with a slash, backslash or dot, so that the path Load builds is
// one plain name directly under Sprites/.
bool IsSafeName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '.') return false;
  return true;
}
}  // namespace

int SpriteCollection::GetSpriteIdByName(std::string_view frameName) const {
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].name == frameName) return static_cast<int>(i);
  return -1;
}

const SpriteFrame* SpriteCollection::Frame(int id) const {
  // Covers the -1 of a sprite with no frame yet. The returned pointer goes into the frames vector,
  // so it holds only while that vector is unchanged.
  if (id < 0 || id >= static_cast<int>(frames.size())) return nullptr;
  return &frames[static_cast<std::size_t>(id)];
}

const SpriteClip* SpriteCollection::GetClipByName(std::string_view clipName) const {
  for (const auto& clip : clips)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

std::shared_ptr<SpriteCollection> SpriteCollection::FromJson(const std::string& name, const std::string& source,
                                                             const void* raw) {
  // raw must point to an nlohmann::json; the void pointer keeps that type out of the header.
  const auto& json = *static_cast<const nlohmann::json*>(raw);
  auto collection = std::make_shared<SpriteCollection>();
  collection->name = name;
  try {
    collection->pixelsPerUnit = Value(json, "pixelsPerUnit", 100.0f);
    // Sprite::WorldSize divides by this value, so zero must not get through.
    if (collection->pixelsPerUnit <= 0) {
      Log::ErrorFormat("{0}: pixelsPerUnit must be above 0; using 100.", source);
      collection->pixelsPerUnit = 100;
    }
    // Every value is read at its place, so an error names it ("frames[3]: width: type must be number").
    const auto& frames = ListOf(json, "frames");
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const auto& f = frames[i];
      SpriteFrame frame = ReadAt("frames[" + std::to_string(i) + "]", [&] {
        SpriteFrame read;
        read.name = Value(f, "name", std::string());
        // An entry that is not an object also ends up here, since contains is false for it.
        if (!f.contains("name")) throw std::invalid_argument("name: a frame needs one");
        read.width = Value(f, "width", read.width);
        read.height = Value(f, "height", read.height);
        read.shape = ShapeFromText(Value(f, "shape", std::string("rect")));
        read.isoOffset = Value(f, "isoOffset", read.isoOffset);
        read.isoHeight = Value(f, "isoHeight", read.isoHeight);
        read.isoSize = Value(f, "isoSize", read.isoSize);
        read.color = Value(f, "color", read.color);
        return read;
      });
      // Skipped entries take no id: the names a, a, b give a the id 0 and b the id 1.
      if (collection->GetSpriteIdByName(frame.name) >= 0) {
        Log::ErrorFormat("{0}: frame '{1}' is listed twice; the first one stays.", source, frame.name);
        continue;
      }
      collection->frames.push_back(std::move(frame));
    }
    const auto& clips = ListOf(json, "clips");
    for (std::size_t i = 0; i < clips.size(); ++i) {
      const auto& c = clips[i];
      ReadAt("clips[" + std::to_string(i) + "]", [&] {
        SpriteClip clip;
        clip.name = Value(c, "name", std::string());
        if (!c.contains("name")) throw std::invalid_argument("name: a clip needs one");
        clip.fps = Value(c, "fps", clip.fps);
        const std::string wrap = Value(c, "wrap", std::string("Loop"));
        // Any other wrap text plays as Loop.
        clip.wrap = wrap == "Once" ? ClipWrap::Once : wrap == "PingPong" ? ClipWrap::PingPong : ClipWrap::Loop;
        bool ok = clip.fps > 0;
        for (const auto& f : ListOf(c, "frames")) {
          const auto frame = ReadAt("frames", [&] { return f.get<std::string>(); });
          const int id = collection->GetSpriteIdByName(frame);
          if (id < 0) {
            Log::ErrorFormat("{0}: clip '{1}' names the unknown frame '{2}'; the clip is left out.", source, clip.name,
                             frame);
            ok = false;
            break;
          }
          clip.frames.push_back(id);
        }
        // SpriteAnimator takes a modulo by the frame count and divides by fps, so a clip is kept
        // only with both above 0.
        if (ok && !clip.frames.empty()) collection->clips.push_back(std::move(clip));
      });
    }
  } catch (const std::exception& e) {
    Log::ErrorFormat("{0}: sprite collection could not be read: {1}", source, JsonErrorText(e.what()));
    return nullptr;
  }
  return collection;
}

std::shared_ptr<const SpriteCollection> SpriteCollection::Load(std::string_view collectionName) {
  auto& cache = Cache();
  if (auto it = cache.find(collectionName); it != cache.end()) return it->second;
  // A name that fails is remembered as missing too, so drawing it every frame logs once.
  std::shared_ptr<const SpriteCollection> collection;
  if (!IsSafeName(collectionName)) {
    Log::ErrorFormat("Sprite collection name '{0}' is not a plain name.", collectionName);
  } else {
    const std::string path = "Sprites/" + std::string(collectionName);
    if (auto json = Resources::LoadJson(path))
      collection = FromJson(std::string(collectionName), path, &*json);
    else
      Log::ErrorFormat("Sprite collection '{0}' could not be loaded.", collectionName);
  }
  cache.emplace(std::string(collectionName), collection);
  return collection;
}

}  // namespace Host
