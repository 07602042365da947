/*
 * Gives each fuzz input the same starting state and puts its bytes where the loaders look for
 * them. Served resources and player data sit in separate subfolders of one scratch folder, made on
 * first use, and each is emptied before it is handed out again. Prepare sets the resource roots
 * back to the shipped assets alone, so it must run before ServeResource, whose extra root it would
 * otherwise drop.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/resources/Resources.h"

namespace Fuzz {

namespace {

// One folder per process (libFuzzer's -jobs and -fork run several side by side), under TMPDIR.
const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/velmora-fuzz-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) std::abort();
    std::filesystem::path made(name.data());
    // The exit handler captures nothing, so the path must be static; built before the handler is
    // registered, it is destroyed only after the handler has run.
    static const std::filesystem::path removed = made;
    std::atexit([] {
      std::error_code error;
      std::filesystem::remove_all(removed, error);
    });
    return made;
  }();
  return folder;
}

// Errors are dropped here; if ServeResource is left without its folder, WriteFile aborts.
void Empty(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
}

}  // namespace

void Prepare() {
  static const bool once = [] {
    Host::Log::SetEcho(false);
    Host::Log::SetCapture(false);
    return true;
  }();
  (void)once;
  Host::Statics::ResetAll();
  Host::Resources::ClearCache();
  Host::Resources::SetRoots({VELMORA_ASSETS_DIR});
}

std::optional<nlohmann::json> ParseJson(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // With exceptions off, malformed text gives a discarded value, which becomes nullopt; a valid
  // JSON null is still returned.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

void ServeResource(std::string_view path, const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path root = Scratch() / "resources";
  // Clears files served earlier under other paths, so inputs cannot affect each other.
  Empty(root);
  const std::filesystem::path file = root / (std::string(path) + ".json");
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  WriteFile(file.string(), data, size);
  Host::Resources::SetRoots({root, VELMORA_ASSETS_DIR});
}

std::string FreshDataFolder() {
  const std::filesystem::path folder = Scratch() / "data";
  Empty(folder);
  return folder.string();
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();  // the harness cannot feed its input: not a finding of the loader
}

}  // namespace Fuzz
