// Cost of one save: serialising the record to its JSON text, reading it back, and the whole atomic
// write of a slot file (temporary file, fsync, rename, folder sync). Every placed piece pays this.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/JsonTextGameSaveSerializer.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "services/DeviceGameService.h"

namespace {

using namespace Velmora;

// A record as it stands late in the story: a full board, hints, tutorial marks and achievements.
std::shared_ptr<TolvennsPuzzleGameSave> PlayedRecord() {
  auto save = std::make_shared<TolvennsPuzzleGameSave>();
  save->Initialize();
  save->storyState->currentChapter = "chapter-5";
  save->storyState->currentStoryElement = "puzzle-5-2";
  auto& puzzle = *save->storyState->puzzleState;
  for (int i = 0; i < 24; ++i) {
    Logic::Iso::Puzzle::PieceState piece;
    piece.id = i;
    piece.debugName = "Piece " + std::to_string(i);
    piece.placed = i % 3 != 0;
    piece.placement = {"Floor Grid", {i % 7, i / 7}, Direction::LEFT, 1 + i % 2};
    puzzle.puzzleState->pieceStates.push_back(piece);
  }
  for (int i = 0; i < 16; ++i) puzzle.puzzle5_2State->guardFlagStates.push_back({{i, i / 2}, GuardFlagState::Guard});
  for (int i = 0; i < 12; ++i) save->achievementsState->achievementStates.push_back({"achievement-" + std::to_string(i), AchievementStatus::Unlocked});
  for (int i = 0; i < 20; ++i) save->unlocksState->unlockedBonusItemIDs.push_back("fact-" + std::to_string(i));
  return save;
}

void SerializeFreshRecord(benchmark::State& state) {
  TolvennsPuzzleGameSave save;
  save.Initialize();
  JsonTextGameSaveSerializer serializer;
  for (auto _ : state) benchmark::DoNotOptimize(serializer.Serialize(save));
}
BENCHMARK(SerializeFreshRecord);

void SerializePlayedRecord(benchmark::State& state) {
  const auto save = PlayedRecord();
  JsonTextGameSaveSerializer serializer;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = serializer.Serialize(*save);
    bytes = text->size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(SerializePlayedRecord);

void DeserializePlayedRecord(benchmark::State& state) {
  JsonTextGameSaveSerializer serializer;
  const ByteArray text = serializer.Serialize(*PlayedRecord());
  for (auto _ : state) benchmark::DoNotOptimize(serializer.Deserialize(text));
}
BENCHMARK(DeserializePlayedRecord);

// Serialise and atomically replace the slot file, as SaveActiveSlotGameSave does with the local service.
void SaveSlotAtomically(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    DeviceGameService service(pattern);
    JsonTextGameSaveSerializer serializer;
    const auto save = PlayedRecord();
    for (auto _ : state) {
      if (service.SaveToSlot(SlotId{0}, serializer.Serialize(*save)) != GSError::None) {
        state.SkipWithError("the save failed");
        break;
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(SaveSlotAtomically)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
