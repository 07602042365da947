// The scripted touch timeline: phases and positions per frame, and its JSON form.
#include "host/input/ScriptedTouchSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "host/core/Log.h"
#include "host/math/MathJson.h"
#include "host/resources/Resources.h"

namespace Host {

// Turns lists of points into the touches of a frame, worked out afresh on each query. Strokes come
// in through AddStroke and chained At calls, or through FromJson, which checks each entry before
// storing it; Sample then takes the frame relative to the start frame and asks PositionAt for that
// frame and the one before. Sampling changes nothing in the source, so a frame can be sampled
// twice or out of order with the same result. The chained calls do not check their frames, so
// callers must add points with strictly growing frames, which PositionAt and LastFrame rely on.
ScriptedTouchSource::Stroke& ScriptedTouchSource::Stroke::At(std::int64_t frame, Vector2 position) {
  points.push_back(Point{frame, position, false, TouchPhase::Began});
  return *this;
}

ScriptedTouchSource::Stroke& ScriptedTouchSource::Stroke::AtWithPhase(std::int64_t frame, Vector2 position,
                                                                      TouchPhase phase) {
  points.push_back(Point{frame, position, true, phase});
  return *this;
}

// The strokes sit in a deque because its push_back leaves references to earlier strokes valid; a
// vector could move them as it grows.
ScriptedTouchSource::Stroke& ScriptedTouchSource::AddStroke(int fingerId) {
  strokes_.push_back(Stroke{});
  strokes_.back().fingerId = fingerId;
  return strokes_.back();
}

// Reads just the last point of each stroke, as frames grow within it. A held stroke counts up to
// its last point although the finger stays down, and an empty timeline gives 0.
std::int64_t ScriptedTouchSource::LastFrame() const {
  std::int64_t last = 0;
  for (const auto& s : strokes_)
    if (!s.points.empty()) last = std::max(last, s.points.back().frame);
  for (auto f : backKeyFrames_) last = std::max(last, f);
  for (const auto& [f, key] : keyFrames_) last = std::max(last, f);
  return last;
}

bool ScriptedTouchSource::PositionAt(const Stroke& stroke, std::int64_t frame, Vector2& out) {
  const auto& pts = stroke.points;
  if (pts.empty() || frame < pts.front().frame) return false;
  // From the last point on there is nothing to interpolate: its own frame gives its position
  // whatever the ending, and later frames give one only for a held stroke. One-point strokes are
  // settled here too.
  if (frame >= pts.back().frame) {
    if (frame > pts.back().frame && stroke.end != StrokeEnd::Held) return false;
    out = pts.back().position;
    return true;
  }
  // Each span includes its start and excludes its end, so a frame on a point takes that point's
  // exact position and the divisor is never 0. With x 100 at frame 10 and x 200 at frame 20, frame
  // 13 gives t = 0.3 and x = 130.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Point& a = pts[i];
    const Point& b = pts[i + 1];
    if (frame >= a.frame && frame < b.frame) {
      const float t = static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame);
      out = a.position + (b.position - a.position) * t;
      return true;
    }
  }
  return false;
}

InputFrame ScriptedTouchSource::Sample(std::int64_t frame, double /*realTime*/) {
  InputFrame result;
  const std::int64_t rel = frame - startFrame_;
  for (const Stroke& stroke : strokes_) {
    Vector2 position;
    // Passing this test also proves that the stroke has points, which front() and back() below
    // need.
    if (!PositionAt(stroke, rel, position)) continue;
    const Point& first = stroke.points.front();
    const Point& last = stroke.points.back();
    Touch touch;
    touch.fingerId = stroke.fingerId;
    touch.position = position;
    Vector2 previous;
    // The previous position is recomputed rather than remembered. On the first frame there is
    // none, so the delta is zero.
    const bool hadPrevious = rel > first.frame && PositionAt(stroke, rel - 1, previous);
    touch.deltaPosition = hadPrevious ? position - previous : Vector2{};
    const auto forced = std::find_if(stroke.points.begin(), stroke.points.end(),
                                     [rel](const Point& p) { return p.frame == rel && p.forcePhase; });
    // The order of these tests decides the phase. A forced phase wins, but for its own frame only;
    // began comes before the endings, so a one-point stroke reports began unless its point forces
    // something else. A held stroke falls through to moved or stationary even on its last frame.
    if (forced != stroke.points.end())
      touch.phase = forced->phase;
    else if (rel == first.frame)
      touch.phase = TouchPhase::Began;
    else if (rel == last.frame && stroke.end == StrokeEnd::Ended)
      touch.phase = TouchPhase::Ended;
    else if (rel == last.frame && stroke.end == StrokeEnd::Cancelled)
      touch.phase = TouchPhase::Canceled;
    else
      touch.phase = touch.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    result.touches.push_back(touch);
  }
  result.backKeyReleased = std::find(backKeyFrames_.begin(), backKeyFrames_.end(), rel) != backKeyFrames_.end();
  // Several keys may go up on the same frame, so their bits are combined.
  for (const auto& [f, key] : keyFrames_)
    if (f == rel) result.keysReleased |= static_cast<std::uint32_t>(key);
  return result;
}

namespace {
// Script frames stay within a day at 60 frames a second, so every sum and difference of frames
// (and LastFrame plus a margin) fits comfortably; a frame beyond is a fault, not a wrap-around.
constexpr std::int64_t MaxScriptFrame = 60LL * 60 * 60 * 24;
constexpr double MaxFrameRate = 1000;

// Reads "frame" or "time" of an entry; false with a reason when it has neither or it is out of range.
bool ReadFrame(const nlohmann::json& entry, double frameRate, std::int64_t& out, std::string& why) {
  // Kept as a double until the range test, so negative and huge values can be compared before any
  // narrowing.
  double frame = 0;
  // A whole "frame" wins over "time" when both are given. A time is rounded to the nearest frame:
  // 0.51 s at 60 frames a second is 30.6, so frame 31.
  if (entry.contains("frame") && entry["frame"].is_number_integer()) {
    frame = entry["frame"].is_number_unsigned() ? static_cast<double>(entry["frame"].get<std::uint64_t>())
                                                : static_cast<double>(entry["frame"].get<std::int64_t>());
  } else if (entry.contains("time") && entry["time"].is_number()) {
    frame = std::round(entry["time"].get<double>() * frameRate);
  } else {
    why = "needs a whole \"frame\" or a \"time\" in seconds";
    return false;
  }
  // Also refuses NaN, which compares false both ways.
  if (!(frame >= 0 && frame <= static_cast<double>(MaxScriptFrame))) {
    why = "the frame must lie between 0 and " + std::to_string(MaxScriptFrame);
    return false;
  }
  // Converting a double outside the integer's range is undefined, so this must stay after the
  // range test.
  out = static_cast<std::int64_t>(frame);
  return true;
}
}  // namespace

std::shared_ptr<ScriptedTouchSource> ScriptedTouchSource::FromJson(const nlohmann::json& json, std::string_view name) {
  auto source = std::make_shared<ScriptedTouchSource>();
  auto fault = [&](const std::string& place, const std::string& why) {
    Log::ErrorFormat("Touch script '{0}', {1}: {2}", name, place, why);
  };
  // The value() calls below throw on anything but an object, so this has to return first.
  if (!json.is_object()) {
    fault("top", "expected an object");
    return source;
  }
  double frameRate = 60;
  if (json.contains("frameRate")) {
    const auto& rate = json["frameRate"];
    if (rate.is_number() && rate.get<double>() > 0 && rate.get<double>() <= MaxFrameRate)
      frameRate = rate.get<double>();
    else
      fault("frameRate", "expected a number above 0 and at most 1000; using 60");
  }
  // A missing list reads as an empty one and is no fault; the same holds for "backKey" and "keys".
  const nlohmann::json strokes = json.value("strokes", nlohmann::json::array());
  if (!strokes.is_array()) fault("strokes", "expected a list");
  for (std::size_t i = 0; strokes.is_array() && i < strokes.size(); ++i) {
    const auto& s = strokes[i];
    const std::string place = "stroke " + std::to_string(i);
    if (!s.is_object() || !s.contains("points") || !s["points"].is_array() || s["points"].empty()) {
      fault(place, "expected an object with a non-empty \"points\" list");
      continue;
    }
    Stroke stroke;
    // The default finger is the position in the file's list, counting entries that were left out:
    // the third stroke gets finger 2 even if the second was faulty.
    stroke.fingerId = static_cast<int>(i);
    if (s.contains("finger")) {
      const auto& finger = s["finger"];
      if (!finger.is_number_integer() || finger.get<std::int64_t>() < 0 || finger.get<std::int64_t>() > 1000) {
        fault(place, "\"finger\" is a whole number from 0 to 1000");
        continue;
      }
      stroke.fingerId = finger.get<int>();
    }
    // value() throws when "end" exists with another type than the default's, hence the type test
    // before it.
    if (s.contains("end") && !s["end"].is_string()) {
      fault(place, "\"end\" is one of ended, cancelled, held");
      continue;
    }
    const std::string end = s.value("end", std::string("ended"));
    if (end == "ended")
      stroke.end = StrokeEnd::Ended;
    else if (end == "cancelled")
      stroke.end = StrokeEnd::Cancelled;
    else if (end == "held")
      stroke.end = StrokeEnd::Held;
    else {
      fault(place, "\"end\" is one of ended, cancelled, held; got '" + end + "'");
      continue;
    }
    bool ok = true;
    // One faulty point drops the whole stroke, since a stroke is stored only if ok survives this
    // loop.
    for (std::size_t p = 0; ok && p < s["points"].size(); ++p) {
      const auto& entry = s["points"][p];
      const std::string where = place + ", point " + std::to_string(p);
      std::string why;
      Point point;
      // For an entry that is no object ReadFrame is not called, so the reason stays empty and the
      // message below falls back to its own text.
      if (!entry.is_object() || !ReadFrame(entry, frameRate, point.frame, why)) {
        fault(where, why.empty() ? "expected an object" : why);
        ok = false;
        break;
      }
      try {
        // A missing "at" throws here, and so may one of the wrong shape; both end in the same
        // logged fault.
        point.position = entry.at("at").get<Vector2>();
      } catch (const std::exception&) {
        ok = false;
      }
      if (!ok || !std::isfinite(point.position.x) || !std::isfinite(point.position.y)) {
        fault(where, "\"at\" is a screen position [x, y] in pixels");
        ok = false;
        break;
      }
      if (entry.contains("phase")) {
        if (!entry["phase"].is_string() || !EnumFromText(entry["phase"].get<std::string>(), point.phase)) {
          fault(where, "unknown \"phase\"");
          ok = false;
          break;
        }
        point.forcePhase = true;
      }
      // Equal frames are refused too, which keeps PositionAt's divisor above 0. Two times can
      // collide after rounding: 0.5 s and 0.505 s at 60 frames a second both become frame 30.
      if (!stroke.points.empty() && point.frame <= stroke.points.back().frame) {
        fault(where, "frames must grow from point to point");
        ok = false;
        break;
      }
      stroke.points.push_back(point);
    }
    if (ok) source->strokes_.push_back(std::move(stroke));
  }
  const nlohmann::json keys = json.value("backKey", nlohmann::json::array());
  if (!keys.is_array()) fault("backKey", "expected a list");
  for (std::size_t i = 0; keys.is_array() && i < keys.size(); ++i) {
    std::int64_t frame = 0;
    std::string why;
    if (keys[i].is_object() && ReadFrame(keys[i], frameRate, frame, why))
      source->backKeyFrames_.push_back(frame);
    else
      fault("backKey " + std::to_string(i), why.empty() ? "expected an object" : why);
  }
  const nlohmann::json named = json.value("keys", nlohmann::json::array());
  if (!named.is_array()) fault("keys", "expected a list");
  for (std::size_t i = 0; named.is_array() && i < named.size(); ++i) {
    std::int64_t frame = 0;
    std::string why;
    Key key{};
    // The type tests come first because get() throws on a non-string. If the key is not known, the
    // frame is not read and the fault names the key.
    const bool known = named[i].is_object() && named[i].contains("key") && named[i]["key"].is_string() &&
                       TryParseKey(named[i]["key"].get<std::string>(), key);
    if (known && ReadFrame(named[i], frameRate, frame, why))
      source->keyFrames_.push_back({frame, key});
    else
      fault("keys " + std::to_string(i), !why.empty() ? why : known ? "expected an object" : "expected a \"key\" such as \"F1\"");
  }
  return source;
}

// Never returns null: an unreadable resource gives a source without strokes or keys.
std::shared_ptr<ScriptedTouchSource> ScriptedTouchSource::Load(std::string_view resourcePath) {
  auto json = Resources::LoadJson(resourcePath);
  if (!json) return std::make_shared<ScriptedTouchSource>();
  return FromJson(*json, resourcePath);
}

}  // namespace Host
