/*
 * Turns resource paths into files under a list of root folders and keeps what was parsed. A path
 * is checked first, then tried in each root in order; the text found is parsed and cached under
 * the path alone. Since the cache does not record the root, changing the roots empties it.
 */
#include "host/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/loop/World.h"
#include "host/resources/JsonErrors.h"

namespace Host {

namespace {
struct ResourceState {
  std::vector<std::filesystem::path> roots;
  // An entry holding nothing marks a file that failed to parse, so its error is logged once and
  // not at every load.
  std::map<std::string, std::optional<nlohmann::json>> json;
  // The type is part of the key because the pointer has lost it; Load casts back to the type it
  // looked up.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> typed;
};

// An empty variable counts as unset. Otherwise the search starts at the folder of the running
// program, read from Linux's /proc/self/exe; if that fails too, "assets" is taken relative to the
// working directory.
std::vector<std::filesystem::path> DefaultRoots() {
  if (const char* env = std::getenv(Resources::EnvironmentOverride); env && *env) return {std::filesystem::path(env)};
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  std::filesystem::path found = error ? std::filesystem::path() : Resources::FindAssetsNear(executable.parent_path());
  if (found.empty()) {
    Log::ErrorFormat("No assets folder was found next to {0} or above it; set {1} to the game's assets folder.",
                     executable.string(), Resources::EnvironmentOverride);
    found = "assets";
  }
  return {found};
}

ResourceState& State() {
  static ResourceState state{DefaultRoots(), {}, {}};
  // Rebuilding drops added roots and both caches, and reads the environment variable again.
  static StaticReset reset([] { state = ResourceState{DefaultRoots(), {}, {}}; });
  return state;
}
}  // namespace

std::filesystem::path Resources::FindAssetsNear(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
    const auto candidate = at / "assets";
    if (std::filesystem::is_regular_file(candidate / "Project.json", error)) return candidate;
    // The parent of "/" is "/" itself, so without this stop the loop would never end.
    if (at == at.parent_path()) break;
  }
  return {};
}

const std::vector<std::filesystem::path>& Resources::Roots() { return State().roots; }

void Resources::AddRoot(std::filesystem::path root, bool first) {
  auto& roots = State().roots;
  if (first)
    roots.insert(roots.begin(), std::move(root));
  else
    roots.push_back(std::move(root));
  ClearCache();
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
  State().roots = std::move(roots);
  ClearCache();
}

// "Story/Puzzles/3-1" passes; "/a", "a/", "a//b", "../a" and "C:a" do not.
bool Resources::IsSafePath(std::string_view path) {
  if (path.empty() || path.size() > 512) return false;
  if (path.front() == '/' || path.back() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view extension) {
  if (!IsSafePath(path)) return std::nullopt;
  for (const auto& root : State().roots) {
    // The extension is appended, not swapped in, so "a.b" looks for "a.b.json".
    auto file = root / (std::string(path) + std::string(extension));
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
  auto file = Resolve(path, extension);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::optional<nlohmann::json> Resources::TryLoadJson(std::string_view path) {
  auto& cache = State().json;
  const std::string key(path);
  // Looking here before the path check is fine because only paths that passed it are ever stored.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (!IsSafePath(path)) {
    Log::ErrorFormat("Resource path '{0}' is not allowed.", path);
    return std::nullopt;
  }
  auto text = LoadText(path, ".json");
  // A missing file is not remembered, so one that appears later is found without clearing the
  // cache.
  if (!text) return std::nullopt;
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser says where: "parse error at line 3, column 1: syntax error ...".
    Log::ErrorFormat("Resource '{0}' is not valid JSON: {1}", path, JsonErrorText(e.what()));
    cache[key] = std::nullopt;
    return std::nullopt;
  }
  cache[key] = parsed;
  return parsed;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto json = TryLoadJson(path);
  // TryLoadJson has already logged a refused path or broken JSON; these tests leave the missing
  // file, the case it passes over silently.
  if (!json && IsSafePath(path) && !Resolve(path)) Log::ErrorFormat("Resource '{0}' does not exist.", path);
  return json;
}

// Typed assets that callers still hold live on through their shared pointers; the next Load builds
// a new object.
void Resources::ClearCache() {
  State().json.clear();
  State().typed.clear();
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Resources::TypedCache() {
  return State().typed;
}

std::string& Resources::ReadingPathSlot() {
  static std::string path;
  return path;
}

// Without a world there is no next frame, so the work runs at once and LoadAsync returns a request
// that is already done.
void Resources::QueueNextFrame(std::function<void()> work) {
  if (auto* world = World::TryCurrent())
    world->QueuePending(std::move(work));
  else
    work();
}

}  // namespace Host
