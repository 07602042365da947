// A camera view that replaces a puzzle's own once the puzzle is won. In scene JSON:
// {"enabled": true, "cameraTarget": path, "orthographicSize": 4, "zoomToDuration": 2}.
#pragma once

#include <nlohmann/json.hpp>

#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/scenes/FieldCodec.h"
#include "host/scenes/LoadContext.h"

namespace Velmora::Puzzle {

struct CameraSettings {
  bool enabled = false;
  Host::Handle<Host::GameObject> cameraTarget;  // the camera moves to its world position
  float orthographicSize = 5;
  float zoomToDuration = 1.5f;  // seconds; replaces the requested duration when the override applies
};

}  // namespace Velmora::Puzzle

namespace Host {

template <>
struct FieldCodec<Velmora::Puzzle::CameraSettings> {
  using Settings = Velmora::Puzzle::CameraSettings;
  static void Read(Settings& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Settings>& slot) {
    if (!j.is_object()) {
      ctx.Error("camera settings are an object of enabled, cameraTarget, orthographicSize and zoomToDuration");
      return;
    }
    if (j.contains("enabled")) FieldCodec<bool>::Read(out.enabled, j["enabled"], ctx, SlotMember(slot, &Settings::enabled));
    if (j.contains("cameraTarget")) FieldCodec<Handle<GameObject>>::Read(out.cameraTarget, j["cameraTarget"], ctx, SlotMember(slot, &Settings::cameraTarget));
    if (j.contains("orthographicSize")) FieldCodec<float>::Read(out.orthographicSize, j["orthographicSize"], ctx, SlotMember(slot, &Settings::orthographicSize));
    if (j.contains("zoomToDuration")) FieldCodec<float>::Read(out.zoomToDuration, j["zoomToDuration"], ctx, SlotMember(slot, &Settings::zoomToDuration));
  }
  static void Copy(Settings& to, const Settings& from, const CloneMap& map) {
    to = from;
    FieldCodec<Handle<GameObject>>::Copy(to.cameraTarget, from.cameraTarget, map);
  }
};

}  // namespace Host
