// The authored records of a puppet: emotions (an expression with a pose), the face-layer
// expressions, the body-layer poses and the per-slot offsets.
//
// In template JSON: "emotions": [{"emotionID": "Happy-Default", "expressionID": "Happy", "poseID": "Default"}],
// "expressions": [{"expressionID": "Happy", "sprites": ["./Face/Happy"]}], "poses": likewise with
// "poseID", "slotOffsets": [{"slot": "LeftPrimary", "offset": [-12, 0, 0]}]. A puppet's "sprites" are
// the interface graphics (images and texts) of its layers: the stage is drawn on a canvas.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueSlot.h"
#include "host/math/Vector.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Graphic.h"

namespace Velmora::Dialogue {

struct Emotion {
  Emotion() = default;
  // An emotion's id is its expression and pose joined by a hyphen ("Happy-Default").
  Emotion(std::string expression, std::string pose)
      : emotionID(expression + "-" + pose), expressionID(std::move(expression)), poseID(std::move(pose)) {}

  std::string emotionID;
  std::string expressionID;
  std::string poseID;
};

struct Expression {
  std::string expressionID;
  std::vector<Host::Handle<Host::Graphic>> sprites;
};

struct Pose {
  std::string poseID;
  std::vector<Host::Handle<Host::Graphic>> sprites;
};

struct SlotOffset {
  DialogueSlot slot = DialogueSlot::LeftPrimary;
  Host::Vector3 offset{};  // where the puppet stands relative to that place's slot object
};

}  // namespace Velmora::Dialogue

namespace Host {

namespace DialoguePartsDetail {
template <class T, class M>
void ReadMember(T& out, M T::*member, const nlohmann::json& j, const char* key, LoadContext& ctx, const FieldSlot<T>& slot) {
  if (j.contains(key)) FieldCodec<M>::Read(out.*member, j[key], ctx, SlotMember(slot, member));
}
}  // namespace DialoguePartsDetail

template <>
struct FieldCodec<Velmora::Dialogue::Emotion> {
  using E = Velmora::Dialogue::Emotion;
  static void Read(E& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<E>& slot) {
    if (!j.is_object()) return ctx.Error("an emotion is an object of emotionID, expressionID and poseID");
    DialoguePartsDetail::ReadMember(out, &E::emotionID, j, "emotionID", ctx, slot);
    DialoguePartsDetail::ReadMember(out, &E::expressionID, j, "expressionID", ctx, slot);
    DialoguePartsDetail::ReadMember(out, &E::poseID, j, "poseID", ctx, slot);
  }
  static void Copy(E& to, const E& from, const CloneMap&) { to = from; }
};

// Expressions and poses share one form: an id and the graphics shown for it.
template <class T, std::string T::*Id, const char* IdKey>
struct LayerCodec {
  static void Read(T& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<T>& slot) {
    if (!j.is_object()) return ctx.Error(std::string("expected an object of ") + IdKey + " and sprites");
    DialoguePartsDetail::ReadMember(out, Id, j, IdKey, ctx, slot);
    DialoguePartsDetail::ReadMember(out, &T::sprites, j, "sprites", ctx, slot);
  }
  static void Copy(T& to, const T& from, const CloneMap& map) {
    to.*Id = from.*Id;
    FieldCodec<std::vector<Handle<Graphic>>>::Copy(to.sprites, from.sprites, map);
  }
};

inline constexpr char ExpressionIdKey[] = "expressionID";
inline constexpr char PoseIdKey[] = "poseID";

template <>
struct FieldCodec<Velmora::Dialogue::Expression>
    : LayerCodec<Velmora::Dialogue::Expression, &Velmora::Dialogue::Expression::expressionID, ExpressionIdKey> {};
template <>
struct FieldCodec<Velmora::Dialogue::Pose> : LayerCodec<Velmora::Dialogue::Pose, &Velmora::Dialogue::Pose::poseID, PoseIdKey> {};

template <>
struct FieldCodec<Velmora::Dialogue::SlotOffset> {
  using S = Velmora::Dialogue::SlotOffset;
  static void Read(S& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<S>& slot) {
    if (!j.is_object()) return ctx.Error("a slot offset is an object of slot and offset");
    DialoguePartsDetail::ReadMember(out, &S::slot, j, "slot", ctx, slot);
    DialoguePartsDetail::ReadMember(out, &S::offset, j, "offset", ctx, slot);
  }
  static void Copy(S& to, const S& from, const CloneMap&) { to = from; }
};

}  // namespace Host
