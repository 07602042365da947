/*
 * Keeps the state of one load: its error flag, the numbering of field reads and the reference
 * resolvers queued during the build. ResolveDeferred runs those resolvers, which find their
 * targets through ResolvePath.
 */
#include "host/scenes/LoadContext.h"

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/resources/JsonErrors.h"

namespace Host {

void LoadContext::Error(std::string_view reason) {
  ok_ = false;
  Log::ErrorFormat("{0}: {1}: {2}", file_, place, JsonErrorText(reason));
}

LoadContext::FieldRead LoadContext::BeginFieldRead(const void* component, const std::string& field) {
  // If one field is read twice, with serials 1 and 2, the map keeps 2, so the first read's slot
  // yields null and its resolver writes nothing.
  FieldRead read{component, field, ++reads_};
  latestReads_[{component, field}] = read.serial;
  return read;
}

bool LoadContext::IsLatestFieldRead(const FieldRead& read) const {
  auto it = latestReads_.find({read.component, read.field});
  return it != latestReads_.end() && it->second == read.serial;
}

void LoadContext::ResolveDeferred() {
  // Moved out first, so the loop walks a local list that changes to the member cannot disturb.
  auto deferred = std::move(deferred_);
  deferred_.clear();
  for (auto& resolve : deferred) resolve();
}

GameObject* LoadContext::ResolvePath(GameObject* from, std::string_view path) const {
  if (path.empty()) return nullptr;
  if (path.starts_with("./") || path == "." || path.starts_with("../") || path == "..") {
    if (!from) return nullptr;
    const Transform* at = &from->transform();
    while (!path.empty()) {
      if (path.starts_with("./")) {
        path.remove_prefix(2);
      } else if (path == ".") {
        path = {};
      } else if (path.starts_with("../") || path == "..") {
        // From Root/Child, "../Door" climbs to Root and leaves "Door" for Find.
        path.remove_prefix(path.size() >= 3 ? 3 : 2);
        at = at->parent();
        // Above a root: the rest of the path starts at the roots being built.
        if (!at) return path.empty() ? nullptr : ResolvePath(nullptr, path);
      } else {
        break;
      }
    }
    if (path.empty()) return at->gameObject();
    Transform* found = at->Find(path);
    return found ? found->gameObject() : nullptr;
  }
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->name != first) continue;
    if (slash == std::string_view::npos) return root;
    // A miss goes on to the next root of the same name instead of ending the search.
    if (Transform* found = root->transform().Find(path.substr(slash + 1))) return found->gameObject();
  }
  return nullptr;
}

}  // namespace Host
