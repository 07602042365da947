// A HUD canvas the tutorial's dim manages, by the name the conversations use for it. Authored as
// {"name": "ClueBox", "canvas": "Path/To/Canvas"}.
#pragma once

#include <string>

#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"

namespace Velmora::Tutorial {

struct TutorialCanvas {
  std::string name;
  Host::Handle<Host::Canvas> canvas;
};

}  // namespace Velmora::Tutorial

namespace Host {

template <>
struct FieldCodec<Velmora::Tutorial::TutorialCanvas> {
  using Record = Velmora::Tutorial::TutorialCanvas;
  static void Read(Record& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Record>& slot) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("canvas")) {
      ctx.Error("a tutorial canvas is {\"name\": \"...\", \"canvas\": \"Path/To/Canvas\"}");
      return;
    }
    out.name = j["name"].get<std::string>();
    FieldCodec<Handle<Canvas>>::Read(out.canvas, j["canvas"], ctx, SlotMember(slot, &Record::canvas));
  }
  static void Copy(Record& to, const Record& from, const CloneMap& map) {
    to.name = from.name;
    FieldCodec<Handle<Canvas>>::Copy(to.canvas, from.canvas, map);
  }
};

}  // namespace Host
