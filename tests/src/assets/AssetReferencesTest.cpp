// Every name one asset gives of another names something that exists: templates, scenes, sprites,
// sounds, songs, conversations and their entries, custom actions, sequencer commands, Lua functions,
// puzzle pieces, boards, story elements, skeletons and their animations, materials, achievements,
// travel paths, fonts and awareness items. Each dangling name is one failure line naming the file:
//   Scenes/Puzzle 2.1.json: template "Templates/Levels/Nowhere" not found
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "AssetIndex.h"
#include "host/dialogue/SequenceParser.h"

namespace {

using nlohmann::json;
using Testing::AssetIndex;

// What a name refers to; each kind has one question to the index and one word for the failure line.
enum class Ref {
  Template, Resource, Scene, StoryPuzzle, Board, Skeleton, Material, TravelPath, AudioConfig, Song,
  SoundGroup, Playlist, Conversation, StoryElement, AwarenessItem, Achievement, FramePath, ScentFrame,
  ExtrasFrame, Font, SortingLayer,
};

struct Kind {
  const char* word;
  std::function<bool(const AssetIndex&, const std::string&)> exists;
};

const Kind& KindOf(Ref ref) {
  using I = const AssetIndex&;
  using S = const std::string&;
  static const std::map<Ref, Kind> kinds = {
      {Ref::Template, {"template", [](I x, S n) { return x.HasTemplate(n); }}},
      {Ref::Resource, {"resource", [](I x, S n) { return x.HasResource(n); }}},
      {Ref::Scene, {"scene", [](I x, S n) { return x.HasScene(n); }}},
      {Ref::StoryPuzzle, {"story puzzle", [](I x, S n) { return n.starts_with("Story/Puzzles/") && x.HasResource(n); }}},
      {Ref::Board, {"board", [](I x, S n) { return x.HasResource(n) && x.Json(n).contains("puzzlePieces"); }}},
      {Ref::Skeleton, {"skeleton", [](I x, S n) { return n.starts_with("Skeletons/") && x.HasResource(n); }}},
      {Ref::Material, {"material", [](I x, S n) { return n.starts_with("Material/") && x.HasResource(n); }}},
      {Ref::TravelPath, {"travel path", [](I x, S n) { return n.starts_with("TravelPaths/") && x.HasResource(n); }}},
      {Ref::AudioConfig, {"audio config", [](I x, S n) { return n.starts_with("Audio/Configs/") && x.HasResource(n); }}},
      {Ref::Song, {"song", [](I x, S n) { return x.HasSong(n); }}},
      {Ref::SoundGroup, {"sound group", [](I x, S n) { return x.HasSoundGroup(n); }}},
      {Ref::Playlist, {"playlist", [](I x, S n) { return x.HasPlaylist(n); }}},
      {Ref::Conversation, {"conversation", [](I x, S n) { return x.HasConversation(n); }}},
      {Ref::StoryElement, {"story element", [](I x, S n) { return x.HasStoryElement(n); }}},
      {Ref::AwarenessItem, {"awareness item", [](I x, S n) { return x.HasAwarenessItem(n); }}},
      {Ref::Achievement, {"achievement", [](I x, S n) { return n.starts_with("Achievements/") && x.HasResource(n); }}},
      {Ref::FramePath, {"sprite", [](I x, S n) { return x.HasFramePath(n); }}},
      {Ref::ScentFrame, {"sprite", [](I x, S n) { return x.HasFrame("Scents", n); }}},
      {Ref::ExtrasFrame, {"sprite", [](I x, S n) { return x.HasFrame("Extras", n); }}},
      // Texts are drawn with the one font the game ships; a label names it or leaves it empty.
      {Ref::Font, {"font", [](I, S n) { return n == "Default"; }}},
      {Ref::SortingLayer, {"sorting layer", [](I x, S n) {
         const auto& layers = x.Json("Project").at("sortingLayers");
         return std::find(layers.begin(), layers.end(), n) != layers.end();
       }}},
  };
  return kinds.at(ref);
}

// Field names that hold a name of another asset, wherever they stand (components of scenes and
// templates, the storyline, puzzles, boards, configuration). `folder` limits a rule to the files of
// one folder where the same field name holds an object path elsewhere.
struct FieldRule {
  const char* field;
  Ref ref;
  const char* folder = "";
};

const std::vector<FieldRule>& FieldRules() {
  static const std::vector<FieldRule> rules = {
      {"template", Ref::Template}, {"environmentTemplate", Ref::Template}, {"room", Ref::Template},
      {"instructionSummary", Ref::Template}, {"gameBoard", Ref::Template}, {"prefab", Ref::Template},
      {"gameConfig", Ref::Resource}, {"actorPuppetMap", Ref::Resource}, {"conversationPropMap", Ref::Resource},
      {"replayStoryElementConfig", Ref::Resource}, {"storyline", Ref::Resource},
      {"dialogueDatabase", Ref::Resource}, {"factsDialogueDatabase", Ref::Resource},
      {"cutsceneScene", Ref::Scene}, {"sceneName", Ref::Scene}, {"sceneToLoadFrom", Ref::Scene},
      {"destinationScene", Ref::Scene}, {"transitionScene", Ref::Scene}, {"mainMenuSceneName", Ref::Scene},
      {"unlocksSceneName", Ref::Scene}, {"factsSceneName", Ref::Scene}, {"defaultScene", Ref::Scene},
      {"puzzle", Ref::StoryPuzzle}, {"targetPuzzle", Ref::StoryPuzzle}, {"puzzlePart1", Ref::StoryPuzzle},
      {"puzzlePart2", Ref::StoryPuzzle}, {"puzzleData", Ref::Board},
      {"skeletonData", Ref::Skeleton}, {"material", Ref::Material}, {"targetMaterial", Ref::Material},
      {"overrideMaterial", Ref::Material}, {"path", Ref::TravelPath, "Story/"},
      {"audioConfig", Ref::AudioConfig}, {"songsToLoad", Ref::Resource},
      {"song", Ref::Song}, {"soundEffect", Ref::SoundGroup}, {"soundGroup", Ref::SoundGroup},
      {"victorySoundEffect", Ref::SoundGroup}, {"dragSound", Ref::SoundGroup},
      {"ambientSoundsPlaylist", Ref::Playlist}, {"variationPlaylistName", Ref::Playlist, "Songs/"},
      {"conversation", Ref::Conversation}, {"hintConversationName", Ref::Conversation},
      {"conversationName", Ref::Conversation}, {"part2ConversationName", Ref::Conversation},
      {"preDialogue", Ref::Conversation}, {"postDialogue", Ref::Conversation},
      {"startingStoryElement", Ref::StoryElement}, {"storyElementToReplay", Ref::StoryElement},
      {"directLoadPuzzleName", Ref::StoryElement}, {"tolvennFactsUnlocked", Ref::AwarenessItem},
      {"achievements", Ref::Achievement}, {"achievement", Ref::Achievement},
      {"lowerTierAchievements", Ref::Achievement}, {"prerequisiteAchievements", Ref::Achievement},
      {"achievementToUnlock", Ref::Achievement},
      {"travelObjectSprite", Ref::FramePath, "Story/"}, {"visitedSprite", Ref::FramePath, "Story/"},
      {"unVisitedSprite", Ref::FramePath, "Story/"},
      {"availableSprite", Ref::FramePath}, {"unavailableSprite", Ref::FramePath}, {"purchasedIcon", Ref::FramePath},
      {"unpurchasedIcon", Ref::FramePath}, {"background", Ref::FramePath, "Config/"},
      {"gameLogo", Ref::FramePath, "Config/"}, {"gameScreens", Ref::FramePath, "Config/"},
      {"closeButtonIcon", Ref::FramePath, "Config/"}, {"iTunesDownloadButton", Ref::FramePath, "Config/"},
      {"googlePlayDownloadButton", Ref::FramePath, "Config/"}, {"unlockedThumbnail", Ref::ExtrasFrame},
      {"lockedThumbnail", Ref::ExtrasFrame}, {"thumbnail", Ref::ExtrasFrame, "Config/"},
      {"defaultSprite", Ref::ScentFrame}, {"matchedSprite", Ref::ScentFrame},
      {"matchedSourceSprite", Ref::ScentFrame}, {"unmatchedSourceSprite", Ref::ScentFrame},
      {"font", Ref::Font},
      {"sortingLayerName", Ref::SortingLayer}, {"sortingLayer", Ref::SortingLayer},
      {"tracerLineSortingLayer", Ref::SortingLayer}, {"antTileHighlightLayer", Ref::SortingLayer},
      {"antIconHighlightLayer", Ref::SortingLayer}, {"bgInactiveSortingLayer", Ref::SortingLayer},
      {"fgInactiveSortingLayer", Ref::SortingLayer}, {"nonActiveSortingLayer", Ref::SortingLayer},
      {"activeSortingLayer", Ref::SortingLayer},
  };
  return rules;
}

class Findings {
 public:
  explicit Findings(const AssetIndex& index) : index_(index) {}

  void Missing(const std::string& file, const std::string& what, const std::string& name) {
    lines_.push_back(file + ".json: " + what + " \"" + name + "\" not found");
  }
  void Fault(const std::string& file, const std::string& text) { lines_.push_back(file + ".json: " + text); }
  // Looks the name up as `ref`; empty names stand for "none" and are not looked up.
  void Check(const std::string& file, Ref ref, const std::string& name) {
    if (!name.empty() && !KindOf(ref).exists(index_, name)) Missing(file, KindOf(ref).word, name);
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  const AssetIndex& index_;
  std::vector<std::string> lines_;
};

const json& Member(const json& j, const char* name) {
  static const json none;
  return j.is_object() && j.contains(name) ? j[name] : none;
}

std::string Text(const json& j, const char* name) {
  const auto& v = Member(j, name);
  return v.is_string() ? v.get<std::string>() : std::string();
}

template <class F>
void EachObject(const json& j, const F& visit) {
  if (j.is_object()) {
    visit(j);
    for (const auto& [key, value] : j.items()) EachObject(value, visit);
  } else if (j.is_array()) {
    for (const auto& value : j) EachObject(value, visit);
  }
}

// --- Walkers: one per kind of asset. Each reads one file and reports what it names that is missing.

using Walker = std::function<void(const AssetIndex&, const std::string& file, const json&, Findings&)>;

// The field rules, in every file: a string, or a list of strings, under a field of a rule's name.
void WalkFieldRules(const AssetIndex&, const std::string& file, const json& j, Findings& out) {
  EachObject(j, [&](const json& o) {
    for (const auto& rule : FieldRules()) {
      if (!file.starts_with(rule.folder) || !o.contains(rule.field)) continue;
      const auto& value = o[rule.field];
      // "./Thumb", "Canvas/Panel": object paths inside a scene, not asset names.
      auto check = [&](const json& v) {
        if (v.is_string() && !v.get<std::string>().starts_with(".")) out.Check(file, rule.ref, v.get<std::string>());
      };
      if (value.is_array())
        for (const auto& v : value) check(v);
      else
        check(value);
    }
  });
}

// Components of scenes and templates whose names come in pairs: a frame of a collection, a body and
// its animations of a skeleton, a variation of a song, an entry of a conversation, the slides.
void WalkComponents(const AssetIndex& index, const std::string& file, const json& j, Findings& out) {
  EachObject(j, [&](const json& component) {
    const auto type = Text(component, "type");
    const auto& f = Member(component, "fields");
    if (type.empty() || !f.is_object()) return;
    for (const char* collectionField : {"collection", "spriteCollection"}) {
      const auto collection = Text(f, collectionField), sprite = Text(f, "sprite");
      if (!collection.empty() && !sprite.empty() && !index.HasFrame(collection, sprite))
        out.Missing(file, "sprite", collection + "/" + sprite);
    }
    if (const auto skeleton = Text(f, "skeletonData"); index.HasResource(skeleton)) {
      const auto body = Text(f, "body");
      if (!body.empty() && !index.HasSkeletonBody(skeleton, body)) out.Missing(file, "skeleton body", skeleton + "/" + body);
      for (const char* animationField : {"animationName", "defaultAnimation"})
        if (const auto animation = Text(f, animationField); !body.empty() && !animation.empty() &&
                                                           !index.HasSkeletonAnimation(skeleton, body, animation))
          out.Missing(file, "animation", skeleton + "/" + body + "/" + animation);
    }
    if (const auto song = Text(f, "song"), variation = Text(f, "variation");
        index.HasSong(song) && !variation.empty() && !index.HasSongVariation(song, variation))
      out.Missing(file, "song variation", song + "/" + variation);
    if (const auto conversation = Text(f, "conversation"); !conversation.empty() && Member(f, "dialogueEntry").is_number_integer()) {
      const int entry = Member(f, "dialogueEntry").get<int>();
      if (entry >= 0 && !index.HasDialogueEntry(conversation, entry))
        out.Missing(file, "dialogue entry", conversation + "#" + std::to_string(entry));
    }
    for (const auto& slide : Member(f, "endGameImages")) out.Check(file, Ref::FramePath, Text(slide, "image"));
    // Every canvas names its place in the one layer table (assets/Project.json), never a bare number:
    // one without a layer would draw over everything.
    if (type == "Canvas" && Text(f, "sortingLayerName").empty()) out.Fault(file, "a Canvas names no sorting layer");
    // The facts tab shows one item per awareness item of the configuration, in order.
    if (type == "FactsController" && Member(f, "factItems").size() != index.AwarenessItemCount())
      out.Fault(file, "FactsController lists " + std::to_string(Member(f, "factItems").size()) + " fact items for " +
                          std::to_string(index.AwarenessItemCount()) + " awareness items");
  });
}

// A story puzzle: the pieces its clues highlight are pieces of its board; the win screen's puppets
// are actors the win screen can show.
void WalkStoryPuzzle(const AssetIndex& index, const std::string& file, const json& j, Findings& out) {
  std::set<std::string> pieces;
  if (const auto board = Text(j, "puzzleData"); index.HasResource(board))
    for (const auto& piece : Member(index.Json(board), "puzzlePieces")) pieces.insert(Text(piece, "refName"));
  for (const char* list : {"clues", "hintClues"})
    for (const auto& clue : Member(j, list))
      for (const auto& piece : Member(clue, "gamePiecesToHighlight"))
        if (piece.is_string() && !pieces.contains(piece.get<std::string>())) out.Missing(file, "puzzle piece", piece.get<std::string>());
  for (const auto& puppet : Member(Member(j, "winScreenConfig"), "puppetconfigs"))
    if (const auto actor = Text(puppet, "actorName"); !index.HasWinScreenActor(actor)) out.Missing(file, "win-screen actor", actor);
}

// A board: every solve condition names one of its pieces.
void WalkBoard(const AssetIndex&, const std::string& file, const json& j, Findings& out) {
  std::set<std::string> pieces;
  for (const char* list : {"puzzlePieces", "environmentPieces"})
    for (const auto& piece : Member(j, list)) pieces.insert(Text(piece, "refName"));
  for (const auto& condition : Member(j, "solveConditions"))
    if (const auto name = Text(condition, "name"); !pieces.contains(name)) out.Missing(file, "puzzle piece", name);
}

// The hint conversations the level scripts of a scene name, through the templates it builds too.
void HintConversations(const AssetIndex& index, const json& j, std::set<std::string>& titles, int depth = 0) {
  EachObject(j, [&](const json& o) {
    if (const auto title = Text(Member(o, "fields"), "hintConversationName"); !title.empty()) titles.insert(title);
    if (const auto made = Text(o, "template"); depth < 8 && index.HasTemplate(made))
      HintConversations(index, index.Json(made), titles, depth + 1);
  });
}

// A storyline: a chapter's puzzles and cutscenes talk in that chapter's own database (any database
// when the chapter names none). The story itself is whole: every puzzle has its three conversations
// there, before, the hint its level script plays, and after; the first chapter is the tutorial,
// which teaches through its own two conversations (the configuration's tutorial ones) instead.
void WalkStoryline(const AssetIndex& index, const std::string& file, const json& j, Findings& out) {
  const bool story = file == "Story/PrequelStoryline";
  bool tutorial = true;
  for (const auto& chapter : Member(j, "chapters")) {
    const auto database = Text(chapter, "dialogueDatabase");
    auto inChapter = [&](const std::string& what, const std::string& title) {
      if (database.empty() ? !index.HasConversation(title) : !index.HasConversation(database, title))
        out.Missing(file, what + " in " + (database.empty() ? "any database" : database), title);
    };
    for (const auto& element : Member(chapter, "storyElements")) {
      const auto puzzle = Text(element, "puzzle");
      if (!index.HasResource(puzzle)) continue;
      const auto& asset = index.Json(puzzle);
      // The tutorial's chapter talks through its own conversations (the tutorial configuration names
      // them); every other story puzzle has a conversation before and after it.
      for (const char* field : {"preDialogue", "postDialogue"})
        if (const auto title = Text(asset, field); (story && !tutorial) || !title.empty())
          inChapter(puzzle + " " + field, title);
      if (!story || tutorial) continue;
      const auto board = Text(asset, "puzzleData");
      auto scene = index.HasResource(board) ? Text(index.Json(board), "sceneName") : std::string();
      if (scene.empty()) scene = "Puzzle Default";
      std::set<std::string> hints;
      if (index.HasScene(scene)) HintConversations(index, index.Json("Scenes/" + scene), hints);
      const auto name = Text(asset, "nameId");
      const bool found = std::any_of(hints.begin(), hints.end(), [&](const std::string& title) {
        return title.starts_with(name + " ") && index.HasConversation(database, title);
      });
      if (!found) out.Missing(file, puzzle + " hint conversation of its level script in " + database, name + " Hint");
    }
    for (const auto& element : Member(chapter, "storyElements")) {
      const auto scene = Text(element, "cutsceneScene");
      if (!index.HasScene(scene)) continue;
      EachObject(index.Json("Scenes/" + scene), [&](const json& o) {
        if (Text(o, "type") == "PauseCutsceneStartConversation")
          inChapter("Scenes/" + scene + " conversation", Text(Member(o, "fields"), "conversation"));
      });
    }
    // The tutorial's two parts play the configuration's conversations, from the first chapter's database.
    if (story && tutorial) {
      const auto& configs = Member(index.Json("Config/PrequelGameConfig"), "tutorialConfigs");
      for (const char* field : {"conversationName", "part2ConversationName"})
        inChapter(std::string("tutorial ") + field, Text(configs, field));
    }
    tutorial = false;
  }
}

// A dialogue database: every sequencer command, custom action and Lua function it calls exists, and
// every actor it stages has a puppet.
void WalkDialogue(const AssetIndex& index, const std::string& file, const json& j, Findings& out) {
  static const std::regex call(R"re(([A-Za-z_]\w*)\s*\()re");
  static const std::regex staged(R"re((?:ActorSlot|ActorSlotThenFlip)\(\s*"([^"]+)")re");
  const auto& puppets = Member(index.Json("Dialogue/Actor Puppets"), "database");
  for (const auto& conversation : Member(j, "conversations"))
    for (const auto& entry : Member(conversation, "entries")) {
      for (const auto& step : Host::SequenceParser::Parse(Text(entry, "sequence")).steps) {
        if (!index.HasSequencerCommand(step.name)) out.Missing(file, "sequencer command", step.name);
        if (step.parameters.empty()) continue;
        if (step.name == "CustomAction" && !index.HasCustomAction(step.parameters[0]))
          out.Missing(file, "custom action", step.parameters[0]);
        if (step.name == "PlaySoundEffect" || step.name == "StopSoundEffect") out.Check(file, Ref::SoundGroup, step.parameters[0]);
        if (step.name.starts_with("MusicPlaySong") || step.name.starts_with("MusicAddSongToQueue"))
          out.Check(file, Ref::Song, step.parameters[0]);
      }
      const auto script = Text(entry, "script");
      for (auto it = std::sregex_iterator(script.begin(), script.end(), call); it != std::sregex_iterator(); ++it)
        if (!index.HasLuaFunction((*it)[1])) out.Missing(file, "Lua function", (*it)[1]);
      for (auto it = std::sregex_iterator(script.begin(), script.end(), staged); it != std::sregex_iterator(); ++it)
        if (!puppets.contains((*it)[1].str())) out.Missing(file, "puppet", (*it)[1]);
    }
}

// The actor and prop maps: each value is a template.
void WalkStageMap(const AssetIndex&, const std::string& file, const json& j, Findings& out) {
  for (const auto& [name, path] : Member(j, "database").items())
    if (path.is_string()) out.Check(file, Ref::Template, path.get<std::string>());
}

// A song: its resource folder holds the song object that brings its playlists.
void WalkSong(const AssetIndex& index, const std::string& file, const json& j, Findings& out) {
  const auto song = Text(j, "songName");
  if (!index.HasTemplate("Audio/" + song + "/" + song)) out.Missing(file, "song object", "Audio/" + song + "/" + song);
}

// An achievement: its id is one the platform knows.
void WalkAchievement(const AssetIndex& index, const std::string& file, const json& j, Findings& out) {
  if (const auto id = Text(j, "id"); !index.HasPlatformAchievement(id)) out.Missing(file, "platform achievement", id);
}

struct WalkerRule {
  const char* prefix;  // resource paths it reads
  Walker walk;
};

const std::vector<WalkerRule>& Walkers() {
  static const std::vector<WalkerRule> walkers = {
      {"", WalkFieldRules},
      {"Scenes/", WalkComponents},
      {"Templates/", WalkComponents},
      {"Story/Puzzles/", WalkStoryPuzzle},
      {"Story/Boards/", WalkBoard},
      {"Puzzles/", WalkBoard},
      {"Story/PrequelStoryline", WalkStoryline},
      {"Story/TutorialStoryline", WalkStoryline},
      {"Dialogue/Chapter", WalkDialogue},
      {"Dialogue/Facts", WalkDialogue},
      {"Dialogue/Actor Puppets", WalkStageMap},
      {"Dialogue/Conversation Props", WalkStageMap},
      {"Songs/", WalkSong},
      {"Achievements/", WalkAchievement},
  };
  return walkers;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST(AssetReferences, EveryNameAnAssetGivesOfAnotherExists) {
  const AssetIndex index;
  Findings findings(index);
  for (const auto& file : index.Files())
    for (const auto& walker : Walkers())
      if (file.starts_with(walker.prefix)) walker.walk(index, file, index.Json(file), findings);
  EXPECT_TRUE(findings.Lines().empty()) << Joined(findings.Lines());
}

// The sounds game code plays by a fixed name. The sources are read too: a literal handed straight to
// SoundGroups::Play, or a constant whose name says it is a sound, is checked even when missing here;
// this list keeps the names that reach the player by a table or a helper (the board's surface sounds,
// the guard-flag presses, the shelf and the clue panel).
const std::vector<const char*> CodeSounds = {
    "Shell Tile Drop Onto Rock", "Sand Impact", "Shell Tile Pick Up", "Sand Pick Up", "Tile Slide On Hard Surface Fast",
    "Object Move In Sand", "Slide Shell on Hard Surface", "Slide Object In Sand", "Wood Slide Forward", "Wood Slide Back",
    "Rainstick Shift", "Woodblock", "Bad Anthill", "chime_bell_positive_ring", "Remove Suction Cup", "Thunder",
    "Nalweh Mind Wind", "Nalweh's Victory",
};

TEST(AssetReferences, EverySoundTheCodePlaysByNameIsInTheCatalogue) {
  const AssetIndex index;
  std::vector<std::string> missing;
  for (const char* name : CodeSounds)
    if (!index.HasSoundGroup(name)) missing.push_back(std::string("sound group \"") + name + "\" not found");
  // The dialogue panels' click is played by its literal: the source scan finds such names.
  EXPECT_TRUE(std::any_of(index.CodeSoundNames().begin(), index.CodeSoundNames().end(),
                          [](const auto& found) { return found.second == "Woodblock"; }));
  for (const auto& [file, name] : index.CodeSoundNames())
    if (!index.HasSoundGroup(name)) missing.push_back(file + ": sound group \"" + name + "\" not found");
  EXPECT_TRUE(missing.empty()) << Joined(missing);
  // The same names are the code's: a name dropped from the sources should leave this list too.
  for (const char* name : CodeSounds) EXPECT_TRUE(index.SourceLiterals().contains(name)) << name << " is played by no code";
}

// The walkers themselves: each kind of dangling name is caught and named, on a small made-up file.
TEST(AssetReferences, AWalkerNamesEachDanglingNameItMeets) {
  const AssetIndex index;
  struct Case {
    Walker walk;
    const char* file;
    std::size_t dangling;
  };
  const std::vector<Case> cases = {
      {WalkFieldRules, R"j({"objects": [{"template": "Templates/Nowhere"}, {"template": "Templates/Boards/Study"}]})j", 1},
      {WalkFieldRules, R"j({"fields": {"soundEffect": "No Such Sound", "song": "No Song", "conversation": ""}})j", 2},
      {WalkFieldRules, R"j({"achievements": ["Achievements/Nothing"], "tolvennFactsUnlocked": ["Awareness.Dodo"]})j", 2},
      {WalkFieldRules, R"j({"image": "./Thumb", "background": "Canvas/Background"})j", 0},
      {WalkComponents, R"j({"type": "Sprite", "fields": {"collection": "Board", "sprite": "no frame"}})j", 1},
      {WalkComponents, R"j({"type": "Canvas", "fields": {"sortingOrder": 15}})j", 1},
      {WalkFieldRules, R"j({"type": "Canvas", "fields": {"sortingLayerName": "Dialog"}})j", 1},
      {WalkComponents, R"j({"type": "SkeletonAnimation", "fields": {"skeletonData": "Skeletons/Nalweh", "body": "Nobody"}})j", 1},
      {WalkBoard, R"j({"puzzlePieces": [{"refName": "Chair"}], "solveConditions": [{"name": "Sofa"}, {"name": "Chair"}]})j", 1},
      {WalkDialogue, R"j({"conversations": [{"entries": [{"sequence": "NoCommand(1); Continue()"}]}]})j", 1},
      {WalkDialogue, R"j({"conversations": [{"entries": [{"sequence": "CustomAction(no-such-action)"}]}]})j", 1},
      {WalkDialogue, R"j({"conversations": [{"entries": [{"script": "NoFunction(\"Nalweh\"); SetNoSpeaker()"}]}]})j", 1},
      {WalkDialogue, R"j({"conversations": [{"entries": [{"script": "ActorSlot(\"Nobody\", \"L\")"}]}]})j", 1},
  };
  for (const auto& c : cases) {
    Findings findings(index);
    c.walk(index, "Made Up", json::parse(c.file), findings);
    EXPECT_EQ(findings.Lines().size(), c.dangling) << c.file << "\n" << Joined(findings.Lines());
    for (const auto& line : findings.Lines()) EXPECT_TRUE(line.starts_with("Made Up.json: ")) << line;
  }
}

}  // namespace
