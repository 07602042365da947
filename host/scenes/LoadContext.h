// State of one scene or template build: where errors point, and references waiting to be resolved.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

class GameObject;

class LoadContext {
 public:
  explicit LoadContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  bool ok() const { return ok_; }

  // Where the reader is now ("Board/Grid" > "IsoGrid.width"), for error texts.
  std::string place;
  GameObject* owner = nullptr;              // the object whose component is being read
  std::vector<GameObject*> roots;           // the roots being built, for absolute paths

  // One read of one component's field; a later read of the same field makes earlier ones stale, so
  // their deferred references leave the field to the later read.
  struct FieldRead {
    const void* component = nullptr;
    std::string field;
    int serial = 0;
  };
  FieldRead BeginFieldRead(const void* component, const std::string& field);
  bool IsLatestFieldRead(const FieldRead& read) const;

  void Error(std::string_view reason);
  void Defer(std::function<void()> resolve) { deferred_.push_back(std::move(resolve)); }
  void ResolveDeferred();

  // "Root/Child" from the roots being built, "./Child" or "../Sibling" from `from`.
  GameObject* ResolvePath(GameObject* from, std::string_view path) const;

 private:
  std::string file_;
  bool ok_ = true;
  std::vector<std::function<void()>> deferred_;
  std::map<std::pair<const void*, std::string>, int> latestReads_;
  int reads_ = 0;
};

}  // namespace Host
