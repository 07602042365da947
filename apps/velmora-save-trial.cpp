// The child process of tools/crash-trial: runs the game's save pipeline on a data folder, either
// saving over and over until it is killed ("write"), or starting up once and telling what the last
// run left behind ("check"). Each run starts as the game does: instance lock, then stale temporaries.
//
//   velmora-save-trial write DIR [ENTRIES [in-place]]
//                                 prints "ready" once started, then "saved N" after each save the
//                                 service confirmed; "in-place" (the trial's control run) writes every
//                                 file in place without a sync, so the trial must then see losses
//   velmora-save-trial check DIR  prints "loaded=N consistent=0|1 removed=K corrupt=C orphans=M"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/storage/AtomicFile.h"
#include "host/storage/DataFolder.h"
#include "host/storage/FileSafety.h"
#include "host/storage/InstanceLock.h"
#include "persistence/PersistentStateManager.h"
#include "services/TaggedModel.h"
#include "persistence/TolvennsPuzzleGameSave.h"

namespace {

using namespace Velmora;

// Every entry of the payload names the save it belongs to, so a record mixed from two saves shows.
std::string Entry(int save, int index) { return "trial-save-" + std::to_string(save) + "-entry-" + std::to_string(index); }

bool IsConsistent(const TolvennsPuzzleGameSave& record) {
  const int save = record.crossStoryState->numPlaythroughs;
  const auto& entries = record.unlocksState->unlockedBonusItemIDs;
  if (save == 0) return entries.empty() && record.storyState->currentChapter.empty();  // never saved
  if (record.storyState->currentChapter != "trial-" + std::to_string(save)) return false;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] != Entry(save, static_cast<int>(i))) return false;
  return true;
}

std::size_t CountNames(const std::string& folder, std::string_view part, bool temporaries) {
  std::size_t count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (temporaries ? Host::FileSafety::IsTemporaryName(name) : name.find(part) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  Host::Log::SetCapture(false);
  Host::Log::SetMinimumEchoLevel(Host::LogLevel::Error);
  if (argc < 3) {
    std::fprintf(stderr, "usage: velmora-save-trial write|check DATA_FOLDER [ENTRIES [in-place]]\n");
    return 2;
  }
  const std::string_view mode = argv[1];
  const std::string dataFolder = argv[2];
  const int entries = argc > 3 ? std::atoi(argv[3]) : 3000;
  if (argc > 4) {
    if (std::string_view(argv[4]) != "in-place" || mode != "write") {
      std::fprintf(stderr, "only a write run takes \"in-place\"\n");
      return 2;
    }
    Host::AtomicFile::SetUnsafeInPlaceWritesForCrashTrials(true);
  }
  const std::string savesFolder = dataFolder + "/" + TaggedModel::Folder;

  Host::InstanceLock lock;
  if (!lock.TryAcquire(dataFolder)) return 1;
  Host::DataFolder::Use(dataFolder);
  const std::size_t removed = Host::FileSafety::RemoveStaleTemporaries(lock, savesFolder);

  Host::World world;
  auto* manager = world.CreateObject("Persistence")->AddComponent<PersistentStateManager>();
  manager->Configure({dataFolder});
  bool started = false;
  manager->Initialize(GameServiceId::DEV, [&](bool success, GameServiceId) { started = success; });
  auto save = manager->GetActiveSlotGameSave();
  auto record = save ? save->As<TolvennsPuzzleGameSave>() : nullptr;
  if (!started || !record) {
    std::fprintf(stderr, "the save pipeline did not start\n");
    return 1;
  }

  if (mode == "check") {
    const bool fresh = manager->initialLoadFrame() == 0 && record->crossStoryState->numPlaythroughs == 0;
    std::printf("loaded=%d consistent=%d fresh=%d removed=%zu corrupt=%zu orphans=%zu\n",
                record->crossStoryState->numPlaythroughs, IsConsistent(*record) ? 1 : 0, fresh ? 1 : 0, removed,
                CountNames(savesFolder, ".corrupt-", false), CountNames(savesFolder, {}, true));
    return 0;
  }
  if (mode != "write") return 2;
  std::printf("ready\n");
  std::fflush(stdout);
  for (int save = record->crossStoryState->numPlaythroughs + 1;; ++save) {
    record->crossStoryState->numPlaythroughs = save;
    record->storyState->currentChapter = "trial-" + std::to_string(save);
    auto& list = record->unlocksState->unlockedBonusItemIDs;
    list.clear();
    for (int i = 0; i < entries; ++i) list.push_back(Entry(save, i));
    if (manager->SaveActiveSlotGameSave() != GSError::None) return 1;
    std::printf("saved %d\n", save);
    std::fflush(stdout);
  }
}
