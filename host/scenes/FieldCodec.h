// How one serialisable field is read from scene JSON and copied by Instantiate.
//
// Plain values use their JSON form (nlohmann from_json); enums take a name or a number of their table
// (EnumNamesOf, host/core/EnumNames.h) and nothing else; object and component references are paths
// resolved once the whole hierarchy exists ("Root/Child", "./Child", or {"ref": "Root/Child", ...}).
//
// A reference resolves after the rest of the build, when the vector or optional it was read into may
// have been read again, resized or replaced. So a codec is handed a FieldSlot as well as the storage:
// it finds the storage again from the component and the field (and the index inside), and yields
// null once that place no longer exists or a later read of the same field replaced it. Resolvers keep
// the slot, never the address.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/math/MathJson.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentType.h"
#include "host/scenes/LoadContext.h"
#include "host/scenes/SceneEvent.h"

namespace Host {

struct CloneMap;
GameObject* CloneMapObject(const CloneMap& map, GameObject* original);
Component* CloneMapComponent(const CloneMap& map, Component* original);

// Finds the storage of one field (or one element of it) again; null once it is gone.
template <class M>
using FieldSlot = std::function<M*()>;

// The slot of a member of whatever `slot` finds (one arrow of an arrow set).
template <class M, class S>
FieldSlot<M> SlotMember(FieldSlot<S> slot, M S::*member) {
  return [slot = std::move(slot), member]() -> M* {
    S* s = slot();
    return s ? &(s->*member) : nullptr;
  };
}

// The slot of element `index` of the vector `slot` finds.
template <class M>
FieldSlot<M> SlotElement(FieldSlot<std::vector<M>> slot, std::size_t index) {
  return [slot = std::move(slot), index]() -> M* {
    std::vector<M>* v = slot();
    return v && index < v->size() ? &(*v)[index] : nullptr;
  };
}

template <class M>
struct FieldCodec {
  static void Read(M& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<M>&) {
    if constexpr (std::is_enum_v<M>) {
      static_assert(requires(M e) { EnumNamesOf(e).FromNumber(0, e); },
                    "an enum that scene data holds needs its name table: EnumNamesOf(E) next to the enum");
      const auto& names = EnumNamesOf(M{});
      if (j.is_string()) {
        if (!names.FromText(j.get<std::string>(), out))
          ctx.Error("unknown name '" + j.get<std::string>() + "' (one of " + names.NameList() + ")");
        return;
      }
      if (!j.is_number_integer()) {
        ctx.Error("expected a name or a number");
        return;
      }
      // Mended: any integer used to be cast in, and the name lookups of logs and switches then read
      // past their tables. Only the enum's own values are taken.
      constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      const bool beyondInt64 = j.is_number_unsigned() && j.get<std::uint64_t>() > largest;
      if (beyondInt64 || !names.FromNumber(j.get<std::int64_t>(), out))
        ctx.Error(j.dump() + " is not one of its values (" + names.NameList() + ")");
    } else {
      try {
        M value = j.get<M>();
        out = std::move(value);
      } catch (const std::exception& e) {
        ctx.Error(e.what());
      }
    }
  }
  static void Copy(M& to, const M& from, const CloneMap&) { to = from; }
};

template <class M>
struct FieldCodec<std::vector<M>> {
  static void Read(std::vector<M>& out, const nlohmann::json& j, LoadContext& ctx,
                   const FieldSlot<std::vector<M>>& slot) {
    if (!j.is_array()) {
      ctx.Error("expected a list");
      return;
    }
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<M>::Read(out[i], j[i], ctx, SlotElement(slot, i));
  }
  static void Copy(std::vector<M>& to, const std::vector<M>& from, const CloneMap& map) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<M>::Copy(to[i], from[i], map);
  }
};

// A reference to a scene object or to a component on it.
template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(Handle<T>& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<Handle<T>>& slot) {
    if (j.is_null()) {
      out = {};
      return;
    }
    std::string path;
    std::string component;
    if (j.is_string()) {
      path = j.get<std::string>();
    } else if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
      path = j["ref"].get<std::string>();
      if (j.contains("component") && j["component"].is_string()) component = j["component"].get<std::string>();
    } else {
      ctx.Error("a reference is a path or {\"ref\": path}");
      return;
    }
    GameObject* owner = ctx.owner;
    const std::string place = ctx.place;
    ctx.Defer([slot, &ctx, owner, path, component, place] {
      Handle<T>* out = slot();
      if (!out) return;  // read again or removed since: that read decides
      GameObject* target = ctx.ResolvePath(owner, path);
      const std::string saved = ctx.place;
      ctx.place = place;
      if (!target) {
        ctx.Error("no object at path '" + path + "'");
      } else if constexpr (std::is_same_v<T, GameObject>) {
        *out = Handle<GameObject>(target);
      } else {
        T* found = nullptr;
        for (const auto& c : target->components()) {
          if (!component.empty() && c->type() && c->type()->name != component && c->type()->fullName != component)
            continue;
          if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            break;
          }
        }
        if (found)
          *out = Handle<T>(found);
        else
          ctx.Error("no matching component on '" + path + "'");
      }
      ctx.place = saved;
    });
  }
  static void Copy(Handle<T>& to, const Handle<T>& from, const CloneMap& map) {
    T* original = from.Get();
    if (!original) {
      to = {};
    } else if constexpr (std::is_same_v<T, GameObject>) {
      to = Handle<GameObject>(CloneMapObject(map, original));
    } else {
      to = Handle<T>(static_cast<T*>(CloneMapComponent(map, original)));
    }
  }
};

// Authored listeners of an event: [{"ref": path, "component": type, "method": name}, ...].
template <>
struct FieldCodec<SceneEvent> {
  static void Read(SceneEvent& out, const nlohmann::json& j, LoadContext& ctx, const FieldSlot<SceneEvent>& slot);
  static void Copy(SceneEvent& to, const SceneEvent& from, const CloneMap& map);
};

template <class M>
struct FieldCodec<std::optional<M>> {
  static void Read(std::optional<M>& out, const nlohmann::json& j, LoadContext& ctx,
                   const FieldSlot<std::optional<M>>& slot) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    // Read in place, never through a local: a reference inside resolves after this returns.
    out.emplace();
    FieldCodec<M>::Read(*out, j, ctx, [slot]() -> M* {
      std::optional<M>* o = slot();
      return o && o->has_value() ? &**o : nullptr;
    });
  }
  static void Copy(std::optional<M>& to, const std::optional<M>& from, const CloneMap& map) {
    if (!from) {
      to.reset();
      return;
    }
    M value{};
    FieldCodec<M>::Copy(value, *from, map);
    to = std::move(value);
  }
};

}  // namespace Host
