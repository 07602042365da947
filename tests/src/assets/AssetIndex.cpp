/*
 * Reads the whole asset tree once and then answers by name whether a sound, song, conversation,
 * template or other asset exists. The constructor parses the JSON files into a map keyed by
 * relative path without extension, and after that collects names from them into sets; the parsing
 * has to come first because the collecting looks files up by path. It finishes by scanning the C++
 * sources for string literals, which yields the sound names used in code. Most lookups read these
 * sets, while sprites, skeletons and sequencer commands are asked of the host's own loaders and
 * registry.
 */
#include "AssetIndex.h"

#include <algorithm>
#include <fstream>
#include <cctype>
#include <sstream>

#include "dialogue/DialogueLuaHandler.h"
#include "dialogue/DialoguePropManager.h"
#include "dialogue/DialoguePuppetManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "host/resources/Resources.h"
#include "host/skeleton/SkeletonData.h"
#include "host/sprites/SpriteCollection.h"

namespace Testing {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which then fails to parse as JSON and is
// skipped by the constructor.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a shared null value when j is not an object or lacks the member, so calls can be nested
// and a loop over the result simply runs zero times. The check is needed because operator[] on a
// const object must not be given a missing key. The result refers into j, which has to outlive it.
const nlohmann::json& Member(const nlohmann::json& j, const char* name) {
  static const nlohmann::json none;
  return j.is_object() && j.contains(name) ? j[name] : none;
}

// A member of another type reads as empty, where get<std::string>() alone would throw.
std::string Text(const nlohmann::json& j, const char* name) {
  const auto& v = Member(j, name);
  return v.is_string() ? v.get<std::string>() : std::string();
}

// Every object below `j` (itself included), depth first.
template <class F>
void EachObject(const nlohmann::json& j, const F& visit) {
  // Numbers, strings and other plain values match neither branch and end the recursion.
  if (j.is_object()) {
    visit(j);
    for (const auto& [key, value] : j.items()) EachObject(value, visit);
  } else if (j.is_array()) {
    for (const auto& value : j) EachObject(value, visit);
  }
}

}  // namespace

AssetIndex::AssetIndex() {
  const fs::path root = VELMORA_ASSETS_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // A file Audio/Catalogue.json under the root gets the key "Audio/Catalogue". generic_string()
    // gives forward slashes on each platform, which the prefix tests below rely on.
    auto relative = fs::relative(entry.path(), root).replace_extension().generic_string();
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value and
    // does not stop the index.
    auto parsed = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
    if (parsed.is_discarded()) continue;  // the load test names it
    files_.push_back(relative);
    json_[relative] = std::move(parsed);
  }
  // Directory iteration has no fixed order; sorting makes walks over the files repeatable.
  std::sort(files_.begin(), files_.end());

  for (const auto& group : Member(Json("Audio/Catalogue"), "soundGroups")) soundGroups_.insert(Text(group, "groupName"));
  for (const auto& list : Member(Json("Audio/Catalogue"), "playlists")) playlists_.insert(Text(list, "playlistName"));
  for (const auto& path : files_) {
    const auto& j = json_[path];
    // Song objects ("Audio/<song>/<song>") add their playlists while they live.
    if (path.starts_with("Audio/"))
      EachObject(j, [&](const nlohmann::json& o) {
        if (Text(o, "type") == "PlaylistSet")
          for (const auto& list : Member(Member(o, "fields"), "playlists")) playlists_.insert(Text(list, "playlistName"));
      });
    if (path.starts_with("Songs/")) {
      // The entry is created even when the song lists no variations. Two files with the same song
      // name add to one set.
      auto& variations = songs_[Text(j, "songName")];
      for (const auto& v : Member(j, "songVariations")) variations.insert(Text(v, "variationName"));
    }
    if (path.starts_with("Dialogue/"))
      for (const auto& c : Member(j, "conversations")) {
        // Creating the entry here records the title even for a conversation without entries. Ids
        // are kept per database and title, since the same title may occur in several databases.
        auto& ids = conversations_[path][Text(c, "title")];
        for (const auto& e : Member(c, "entries"))
          if (Member(e, "id").is_number_integer()) ids.insert(Member(e, "id").get<int>());
      }
    if (path.starts_with("Templates/WinScreen/"))
      EachObject(j, [&](const nlohmann::json& o) {
        if (Text(o, "type") == "WinScreenPuppet") winScreenActors_.insert(Text(Member(o, "fields"), "actorName"));
      });
  }
  for (const auto& chapter : Member(Json("Story/PrequelStoryline"), "chapters")) {
    // Chapters and their elements go into the same set, so a name is found whichever of the two it
    // belongs to.
    storyElements_.insert(Text(chapter, "nameId"));
    for (const auto& element : Member(chapter, "storyElements")) {
      storyElements_.insert(Text(element, "nameId"));
      // A puzzle element is named inside its own file.
      if (const auto puzzle = Text(element, "puzzle"); HasResource(puzzle)) storyElements_.insert(Text(Json(puzzle), "nameId"));
    }
  }
  for (const auto& item : Member(Member(Json("Config/PrequelGameConfig"), "gameFlowConfigs"), "awarenessItems"))
    awarenessItems_.insert(Text(item, "nameID"));
  for (const auto& a : Member(Json("Platform/Achievements"), "achievements")) platformAchievements_.insert(Text(a, "identifier"));
  ReadSources();
}

namespace {

// The text of the literal that opens at `text[at]` (a '"'), and where it ends; std::regex is far too
// slow for the whole source tree in a sanitizer build.
std::size_t LiteralEnd(const std::string& text, std::size_t at) {
  // Returns the index of the closing quote. A backslash skips the character after it: in "a\"b"
  // the scan starts at 0, passes the escaped quote at 3 and stops at 5. A newline ends the scan
  // too, so a stray quote in a comment spoils no more than its own line.
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') ++i;
    else if (text[i] == '"' || text[i] == '\n') return i;
  }
  return text.size();
}

// The cast is needed because isalnum is undefined for negative values, which plain char can hold
// for bytes above 127.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A sound played by its literal name: SoundGroups::Play("Woodblock", ...), or a named constant or
// field default whose name says it is a sound ("...Sound... = "Thunder"").
bool NamesASound(const std::string& text, std::size_t quote) {
  static const std::string play = "SoundGroups::Play(", playAt = "SoundGroups::PlayAtPoint(";
  // The length check keeps the subtraction from wrapping around when the quote is near the start
  // of the file.
  for (const auto* call : {&play, &playAt})
    if (quote >= call->size() && text.compare(quote - call->size(), call->size(), *call) == 0) return true;
  std::size_t i = quote;
  while (i > 0 && text[i - 1] == ' ') --i;
  // Otherwise the literal must follow an equals sign, with spaces allowed. For openSound =
  // "Thunder" the steps back find the name openSound. For a comparison with == the character
  // before is another equals sign, the name comes out empty and the answer is false.
  if (i == 0 || text[i - 1] != '=') return false;
  --i;
  while (i > 0 && text[i - 1] == ' ') --i;
  std::size_t start = i;
  while (start > 0 && IsWordChar(text[start - 1])) --start;
  const auto name = text.substr(start, i - start);
  return name.find("Sound") != std::string::npos || name.find("sound") != std::string::npos;
}

}  // namespace

void AssetIndex::ReadSources() {
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "src")) {
    // Only .cpp and .h files are read.
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    const auto text = ReadFile(entry.path());
    const auto file = fs::relative(entry.path(), VELMORA_SOURCE_DIR).generic_string();
    // Each round starts at an opening quote and leaves at on the closing one, so the search from
    // at + 1 finds the next opening quote and not the end of the same literal.
    for (std::size_t at = text.find('"'); at != std::string::npos && at < text.size(); at = text.find('"', at + 1)) {
      // A character literal '"' opens nothing.
      if (at > 0 && text[at - 1] == '\'' ) continue;
      const auto end = LiteralEnd(text, at);
      // Raw source text between the quotes: escapes stay as written and are not decoded.
      auto literal = text.substr(at + 1, end - at - 1);
      // Has to come before the insert below, which moves the literal away.
      if (NamesASound(text, at)) codeSoundNames_.emplace_back(file, literal);
      sourceLiterals_.insert(std::move(literal));
      at = end;
    }
  }
}

// A template is a parsed file whose top level has an "object" member. HasResource is asked first,
// so Json is not called for an unknown path.
bool AssetIndex::HasTemplate(const std::string& path) const {
  return HasResource(path) && Json(path).is_object() && Json(path).contains("object");
}

// A negative sprite id means that the collection has no such frame; a collection that fails to
// load also gives false.
bool AssetIndex::HasFrame(const std::string& collection, const std::string& frame) const {
  const auto sprites = Host::SpriteCollection::Load(collection);
  return sprites && sprites->GetSpriteIdByName(frame) >= 0;
}

// Splits at the first slash: "Items/small/key" asks collection "Items" for frame "small/key".
// Without a slash there is no collection and the answer is false.
bool AssetIndex::HasFramePath(const std::string& path) const {
  const auto slash = path.find('/');
  return slash != std::string::npos && HasFrame(path.substr(0, slash), path.substr(slash + 1));
}

bool AssetIndex::HasSkeletonBody(const std::string& skeleton, const std::string& body) const {
  const auto data = Host::Resources::Load<Host::SkeletonData>(skeleton);
  return data && data->FindBody(body);
}

bool AssetIndex::HasSkeletonAnimation(const std::string& skeleton, const std::string& body,
                                      const std::string& animation) const {
  // Keeps the skeleton data in a local because found points into it.
  const auto data = Host::Resources::Load<Host::SkeletonData>(skeleton);
  const auto* found = data ? data->FindBody(body) : nullptr;
  return found && found->FindAnimation(animation);
}

bool AssetIndex::HasSongVariation(const std::string& song, const std::string& variation) const {
  // Uses find because the method is const and operator[] would add the song.
  const auto found = songs_.find(song);
  return found != songs_.end() && found->second.contains(variation);
}

// True if any database has the title; the overload below asks one database, named by its path as
// in files_.
bool AssetIndex::HasConversation(const std::string& title) const {
  return std::any_of(conversations_.begin(), conversations_.end(),
                     [&](const auto& database) { return database.second.contains(title); });
}

bool AssetIndex::HasConversation(const std::string& database, const std::string& title) const {
  const auto found = conversations_.find(database);
  return found != conversations_.end() && found->second.contains(title);
}

// Databases that share the title are checked one by one, and one that has the entry id is enough.
bool AssetIndex::HasDialogueEntry(const std::string& title, int entryId) const {
  return std::any_of(conversations_.begin(), conversations_.end(), [&](const auto& database) {
    const auto found = database.second.find(title);
    return found != database.second.end() && found->second.contains(entryId);
  });
}

// Answered by the running program's registry, so it depends on what code has registered and not on
// the asset files.
bool AssetIndex::HasSequencerCommand(const std::string& name) const {
  return Host::SequencerCommandRegistry::IsRegistered(name);
}

bool AssetIndex::HasLuaFunction(const std::string& name) const {
  // The second test is broad: a literal with this exact text anywhere in the sources counts,
  // whether or not it is used to register a function.
  const auto& staging = Velmora::Dialogue::DialogueLuaHandler::LuaMethodNames();
  // The staging functions, or one that game code registers by name (the tutorial's).
  return std::find(staging.begin(), staging.end(), name) != staging.end() || sourceLiterals_.contains(name);
}

}  // namespace Testing
