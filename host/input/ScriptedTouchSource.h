// A touch timeline for tests and headless runs: fingers that go down, move and lift at given frames.
//
// Each stroke is one finger: a list of points (frame or time, screen position in pixels with the
// origin bottom-left). The finger goes down at the first point, moves in a straight line from point
// to point one step per frame, and at the last point lifts ("ended", the default), is cancelled
// ("cancelled") or stays down there for good ("held"). Phases follow: began on the first frame,
// moved when the position changed since the previous frame, stationary otherwise, ended or
// cancelled on the last frame. A point may force its frame's phase ("phase": "ended" on a
// one-point stroke gives a finger seen only as it lifts). Strokes are listed in file order, so the
// first active stroke is touch index 0.
//
// JSON (a resource such as "Input/TapScript"):
//   { "frameRate": 60,
//     "strokes": [ { "finger": 0, "end": "ended",
//                    "points": [ { "frame": 1, "at": [100, 200] }, { "time": 0.5, "at": [180, 200] } ] } ],
//     "backKey": [ { "frame": 40 } ],
//     "keys": [ { "frame": 50, "key": "F1" } ] }
// Times are seconds and become frames at frameRate (default 60), so a run stepped at 1/frameRate
// sees each point at exactly its time. Frames count from the start frame (0 unless set).
#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "host/input/TouchSource.h"

namespace Host {

class ScriptedTouchSource : public TouchSource {
 public:
  enum class StrokeEnd { Ended, Cancelled, Held };

  struct Point {
    std::int64_t frame = 0;
    Vector2 position;
    bool forcePhase = false;
    TouchPhase phase = TouchPhase::Began;
  };

  struct Stroke {
    int fingerId = 0;
    std::vector<Point> points;  // strictly increasing frames
    StrokeEnd end = StrokeEnd::Ended;

    Stroke& At(std::int64_t frame, Vector2 position);
    Stroke& AtWithPhase(std::int64_t frame, Vector2 position, TouchPhase phase);
    Stroke& Ending(StrokeEnd how) {
      end = how;
      return *this;
    }
  };

  // A stroke to fill in; the reference stays valid while the source lives.
  Stroke& AddStroke(int fingerId);
  void AddBackKeyRelease(std::int64_t frame) { backKeyFrames_.push_back(frame); }
  void AddKeyRelease(std::int64_t frame, Key key) { keyFrames_.push_back({frame, key}); }
  // Script frame 0 is this frame of the world.
  void SetStartFrame(std::int64_t frame) { startFrame_ = frame; }
  std::int64_t startFrame() const { return startFrame_; }
  // The last frame at which anything happens (relative to the start frame).
  std::int64_t LastFrame() const;

  InputFrame Sample(std::int64_t frame, double realTime) override;

  // Faults (unknown fields' values, frames out of order) are logged with the script's name and the
  // faulty entry is left out; the rest of the script still plays.
  static std::shared_ptr<ScriptedTouchSource> FromJson(const nlohmann::json& json, std::string_view name);
  // A script resource; an empty timeline (with a logged error) when it cannot be read.
  static std::shared_ptr<ScriptedTouchSource> Load(std::string_view resourcePath);

 private:
  static bool PositionAt(const Stroke& stroke, std::int64_t frame, Vector2& out);

  std::deque<Stroke> strokes_;
  std::vector<std::int64_t> backKeyFrames_;
  std::vector<std::pair<std::int64_t, Key>> keyFrames_;
  std::int64_t startFrame_ = 0;
};

}  // namespace Host
