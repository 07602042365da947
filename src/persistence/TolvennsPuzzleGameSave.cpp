#include "persistence/TolvennsPuzzleGameSave.h"

#include "persistence/SaveJsonReader.h"
#include "persistence/SaveJsonWriter.h"

namespace Velmora {

namespace {
// The version lives in a sub-record that a caller may have set to nothing; a fresh one stands in.
CrossStoryState& EnsureCrossStory(std::shared_ptr<CrossStoryState>& state) {
  if (!state) state = std::make_shared<CrossStoryState>();
  return *state;
}
}  // namespace

void TolvennsPuzzleGameSave::Initialize() { EnsureCrossStory(crossStoryState).Initialize(); }

bool TolvennsPuzzleGameSave::UpdateToCurrentVersion() { return EnsureCrossStory(crossStoryState).UpdateToCurrentVersion(); }

bool TolvennsPuzzleGameSave::IsNewerThanCurrentVersion() const {
  return crossStoryState && crossStoryState->IsNewerThanCurrentVersion();
}

void TolvennsPuzzleGameSave::WriteJson(SaveJsonWriter& writer) const { writer.Record(*this); }

void TolvennsPuzzleGameSave::ReadJson(const SaveJsonReader& reader) { Fields(*this, reader); }

}  // namespace Velmora
