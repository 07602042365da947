// Scene fields that name an achievement: the asset's resource path ("Achievements/Speed30"), or null.
// Include it in the .cpp whose Describe lists such a field.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "achievements/AchievementLoader.h"
#include "host/scenes/ComponentRegistry.h"

template <>
struct Host::FieldCodec<Velmora::Achievements::AchievementPtr> {
  static void Read(Velmora::Achievements::AchievementPtr& out, const nlohmann::json& j, LoadContext& ctx,
                   const FieldSlot<Velmora::Achievements::AchievementPtr>&) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) {
      ctx.Error("expected the resource path of an achievement");
      return;
    }
    out = Velmora::Achievements::AchievementLoader::Load(j.get<std::string>());
    if (!out) ctx.Error("no achievement could be read from '" + j.get<std::string>() + "'");
  }
  static void Copy(Velmora::Achievements::AchievementPtr& to, const Velmora::Achievements::AchievementPtr& from,
                   const CloneMap&) {
    to = from;
  }
};
