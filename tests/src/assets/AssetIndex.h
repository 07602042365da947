// What the authored content holds, gathered once for the cross-reference checks: every resource by
// path, the sound groups and playlists of the catalogue and of the song objects, the songs with their
// variations, the conversations of every dialogue database with their entry ids, the story elements
// and awareness items, the platform's achievement ids, and the names game code registers (sequencer
// commands, custom actions, Lua functions).
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Testing {

class AssetIndex {
 public:
  // Reads assets/ (VELMORA_ASSETS_DIR) and the game's sources (VELMORA_SOURCE_DIR).
  AssetIndex();

  // Every JSON file below assets/, as resource paths without ".json" ("Scenes/Start"), sorted.
  const std::vector<std::string>& Files() const { return files_; }
  const nlohmann::json& Json(const std::string& path) const { return json_.at(path); }

  bool HasResource(const std::string& path) const { return json_.contains(path); }
  // A resource holding one object: what a "template" names.
  bool HasTemplate(const std::string& path) const;
  bool HasScene(const std::string& name) const { return HasResource("Scenes/" + name); }
  bool HasFrame(const std::string& collection, const std::string& frame) const;
  // "Collection/Frame", as the configuration and the slideshow give sprites.
  bool HasFramePath(const std::string& path) const;
  bool HasSkeletonBody(const std::string& skeleton, const std::string& body) const;
  bool HasSkeletonAnimation(const std::string& skeleton, const std::string& body, const std::string& animation) const;
  bool HasSoundGroup(const std::string& name) const { return soundGroups_.contains(name); }
  bool HasPlaylist(const std::string& name) const { return playlists_.contains(name); }
  bool HasSong(const std::string& name) const { return songs_.contains(name); }
  bool HasSongVariation(const std::string& song, const std::string& variation) const;
  // In any database; the storyline's own checks look in the chapter's database.
  bool HasConversation(const std::string& title) const;
  bool HasConversation(const std::string& database, const std::string& title) const;
  bool HasDialogueEntry(const std::string& title, int entryId) const;
  bool HasStoryElement(const std::string& nameId) const { return storyElements_.contains(nameId); }
  bool HasAwarenessItem(const std::string& nameId) const { return awarenessItems_.contains(nameId); }
  std::size_t AwarenessItemCount() const { return awarenessItems_.size(); }
  bool HasPlatformAchievement(const std::string& id) const { return platformAchievements_.contains(id); }
  bool HasSequencerCommand(const std::string& name) const;
  // A kebab-case name that some source file under src/ registers or fires.
  bool HasCustomAction(const std::string& name) const { return sourceLiterals_.contains(name); }
  bool HasLuaFunction(const std::string& name) const;
  bool HasWinScreenActor(const std::string& actorName) const { return winScreenActors_.contains(actorName); }

  // Quoted literals of the sources under src/ (for the names code passes to the content).
  const std::set<std::string>& SourceLiterals() const { return sourceLiterals_; }
  // The sound names the game's code plays by literal (file and name).
  const std::vector<std::pair<std::string, std::string>>& CodeSoundNames() const { return codeSoundNames_; }

 private:
  void ReadSources();

  std::vector<std::string> files_;
  std::map<std::string, nlohmann::json> json_;
  std::set<std::string> soundGroups_, playlists_, storyElements_, awarenessItems_, platformAchievements_;
  std::set<std::string> winScreenActors_;
  std::map<std::string, std::set<std::string>> songs_;                               // song -> variations
  std::map<std::string, std::map<std::string, std::set<int>>> conversations_;         // database -> title -> ids
  std::set<std::string> sourceLiterals_;
  std::vector<std::pair<std::string, std::string>> codeSoundNames_;
};

}  // namespace Testing
