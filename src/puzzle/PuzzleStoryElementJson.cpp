// Reading a puzzle story element leniently: an absent field keeps its default; a field of the wrong
// kind is logged with the file and the field's path and keeps its default, so one slip in the
// authored data never costs the whole storyline.
#include <nlohmann/json.hpp>

#include "framework/ConfigJson.h"
#include "host/core/Log.h"
#include "host/math/MathJson.h"
#include "host/resources/Resources.h"
#include "puzzle/PuzzleStoryElement.h"
#include "transition/LoadingSceneData.h"
#include "transition/OverrideLoadingSceneData.h"

namespace Velmora::Puzzle {

namespace {

using nlohmann::json;

// Wraps one JSON object together with the file and dotted prefix that its log lines carry. The
// json is held by reference, so the parsed document must outlive the reader; the two strings are
// the reader's own copies.
class LenientReader {
 public:
  LenientReader(const json& j, std::string file, std::string prefix) : j_(j), file_(std::move(file)), prefix_(std::move(prefix)) {}

  // The member, or null when it is absent or null.
  const json* Find(const char* name) const {
    // A list entry that is a bare number or string ends here for each field asked of it, so it
    // reads as a record with all its defaults and logs nothing.
    if (!j_.is_object()) return nullptr;
    const auto it = j_.find(name);
    // An explicit null counts as absent: the default stays, without a log line.
    return it == j_.end() || it->is_null() ? nullptr : &*it;
  }
  void Fault(const char* name, const std::string& reason) const {
    Host::Log::ErrorFormat("{0}: field '{1}{2}' ignored: {3}", file_, prefix_, name, reason);
  }
  // The prefix for a nested reader. With prefix "clues.2." and name "alternateText" it gives
  // "clues.2.alternateText."; the caller adds "0.", and a fault then names
  // "clues.2.alternateText.0.text".
  std::string Path(const char* name) const { return prefix_ + name + "."; }
  const std::string& File() const { return file_; }

  template <class T>
  void Read(const char* name, T& field) const {
    const json* value = Find(name);
    if (!value) return;
    if constexpr (std::is_enum_v<T>) {
      // EnumFromText writes to a copy, so a failed lookup cannot disturb the field's default.
      T parsed = field;
      if (value->is_string() && EnumFromText(value->get<std::string>(), parsed)) {
        field = parsed;
      } else if (value->is_number_integer()) {
        // Numbers outside the enum are refused like unknown names.
        const auto number = value->get<int>();
        // ToText answering with the number's own digits is taken as the sign of a value without a
        // name. For triggerPoint, 1 gives "AfterPostDialogue", which differs from "1", so it is
        // accepted.
        if (ToText(static_cast<T>(number)) != std::to_string(number)) field = static_cast<T>(number);
        else Fault(name, "no such value " + value->dump());
      } else {
        Fault(name, "unknown value " + value->dump());
      }
    } else {
      // The value is parsed whole before the field is touched. For a list of strings, ["a", 3]
      // throws at the 3 and the field keeps its default, not a half-read list. The json library
      // converts between number kinds, so 2.7 read into an int becomes 2 without a fault.
      try {
        T parsed = value->get<T>();
        field = std::move(parsed);
      } catch (const std::exception& e) {
        Fault(name, e.what());
      }
    }
  }

 private:
  const json& j_;
  std::string file_;
  std::string prefix_;
};

void ReadNamedText(const LenientReader& r, NamedText& t) {
  r.Read("name", t.name);
  r.Read("text", t.text);
}

void ReadClue(const LenientReader& r, Clue& clue) {
  r.Read("text", clue.text);
  r.Read("gamePiecesToHighlight", clue.gamePiecesToHighlight);
  if (const json* list = r.Find("alternateText")) {
    if (!list->is_array()) return r.Fault("alternateText", "expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
      NamedText t;
      ReadNamedText(LenientReader((*list)[i], r.File(), r.Path("alternateText") + std::to_string(i) + "."), t);
      // Pushed even when its fields were refused, so list positions still match the indices in the
      // logged paths.
      clue.alternateText.push_back(std::move(t));
    }
  }
}

// Appends to clues and does not clear it first. Serves both clue lists; name picks the member and
// starts the logged path, as in "hintClues.1.text".
void ReadClues(const LenientReader& r, const char* name, std::vector<Clue>& clues) {
  const json* list = r.Find(name);
  if (!list) return;
  if (!list->is_array()) return r.Fault(name, "expected a list");
  for (std::size_t i = 0; i < list->size(); ++i) {
    Clue clue;
    ReadClue(LenientReader((*list)[i], r.File(), r.Path(name) + std::to_string(i) + "."), clue);
    clues.push_back(std::move(clue));
  }
}

void ReadWinScreenConfig(const LenientReader& r, WinScreenConfig& c) {
  r.Read("showWinScreen", c.showWinScreen);
  r.Read("runCameraResetConcurrently", c.runCameraResetConcurrently);
  r.Read("triggerPoint", c.triggerPoint);
  r.Read("tolvennFactsUnlocked", c.tolvennFactsUnlocked);
  if (const json* list = r.Find("puppetconfigs")) {
    if (!list->is_array()) return r.Fault("puppetconfigs", "expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
      const LenientReader entry((*list)[i], r.File(), r.Path("puppetconfigs") + std::to_string(i) + ".");
      WinScreenPuppetConfig puppet;
      entry.Read("actorName", puppet.actorName);
      entry.Read("slotID", puppet.slotID);
      c.puppetconfigs.push_back(std::move(puppet));
    }
  }
}

// On a member of the wrong kind out is still set although the result is false, so a caller may use
// it only after true.
template <class Record>
bool Nested(const LenientReader& r, const char* name, const json*& out) {
  out = r.Find(name);
  if (!out) return false;
  if (!out->is_object()) {
    r.Fault(name, "expected an object");
    return false;
  }
  return true;
}

}  // namespace

// The hook the json library finds by argument-dependent lookup. Only the root must pass
// RequireObject; below it each field is read on its own, so their order here does not matter.
void from_json(const nlohmann::json& j, PuzzleStoryElement& element) {
  ConfigJson::RequireObject(j, "PuzzleStoryElement");
  // Without a path being read, a general label stands in, so log lines still begin with something
  // readable.
  const std::string file = Host::Resources::ReadingPath().empty() ? std::string("puzzle story element") : Host::Resources::ReadingPath();
  const LenientReader r(j, file, "");
  r.Read("nameId", element.nameId);
  // The board asset by resource path ("Puzzles/Study"), shared with every other reader of it.
  std::string puzzlePath;
  r.Read("puzzleData", puzzlePath);
  // No path leaves puzzleData as it was, silently. A path that is given but refused by IsSafePath
  // or not loadable sets it to null, and both cases log the same fault.
  if (!puzzlePath.empty()) {
    element.puzzleData = Host::Resources::IsSafePath(puzzlePath) ? Host::Resources::Load<Logic::Iso::Puzzle::PuzzleAsset>(puzzlePath) : nullptr;
    if (!element.puzzleData) r.Fault("puzzleData", "no puzzle asset at '" + puzzlePath + "'");
  }
  r.Read("preDialogue", element.preDialogue);
  r.Read("postDialogue", element.postDialogue);
  r.Read("instructionSummary", element.instructionSummary);
  r.Read("showTimeLimit", element.showTimeLimit);
  r.Read("showMoveLimit", element.showMoveLimit);
  r.Read("rainEnabled", element.rainEnabled);
  ReadClues(r, "clues", element.clues);
  ReadClues(r, "hintClues", element.hintClues);
  r.Read("loadingSceneData", element.loadingSceneData);
  r.Read("transitionToMenuData", element.transitionToMenuData);
  if (const json* overrides = r.Find("overrideLoadingSceneData")) {
    if (!overrides->is_array()) {
      r.Fault("overrideLoadingSceneData", "expected a list");
    } else {
      for (const auto& entry : *overrides) {
        std::shared_ptr<const Transition::LoadingSceneData> data;
        // The try sits inside the loop, so an entry that throws is skipped and those after it are
        // still read.
        try {
          Transition::from_json(entry, data);
        } catch (const std::exception& e) {
          r.Fault("overrideLoadingSceneData", e.what());
          continue;
        }
        // Transition::from_json hands back the base type; a record that is not an override, or a
        // null one, fails the cast and is left out of the list.
        auto overriding = std::dynamic_pointer_cast<const Transition::OverrideLoadingSceneData>(data);
        if (overriding) element.overrideLoadingSceneData.push_back(std::move(overriding));
        else r.Fault("overrideLoadingSceneData", "an override entry must be a bracelet or seamless record");
      }
    }
  }
  r.Read("achievements", element.achievements);
  r.Read("audioConfig", element.audioConfig);
  r.Read("surfaceType", element.surfaceType);
  const json* nested = nullptr;
  if (Nested<WinScreenConfig>(r, "winScreenConfig", nested))
    ReadWinScreenConfig(LenientReader(*nested, file, "winScreenConfig."), element.winScreenConfig);
  if (Nested<ShelfConfig>(r, "shelfConfig", nested)) {
    const LenientReader shelf(*nested, file, "shelfConfig.");
    shelf.Read("textColor", element.shelfConfig.textColor);
    shelf.Read("useShelfSortOrder", element.shelfConfig.useShelfSortOrder);
  }
}

}  // namespace Velmora::Puzzle
