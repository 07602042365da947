/*
 * Turns JSON text into an in-memory dialogue database and answers look-ups on it by linear search.
 * Load fetches the text from the resources and hands it to Parse, which runs a reader made for
 * that one text. The reader works down from the root to actors, conversations, entries and links;
 * a level that finds a record bad returns the reason to the level above, which logs it and leaves
 * the record out. The look-ups also serve the reader while it loads, to find repeated ids and
 * links that lead nowhere.
 */
#include "host/dialogue/DialogueDatabase.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "host/core/Log.h"
#include "host/resources/Resources.h"

namespace Host {

using nlohmann::json;

// The result points into the entry's own vector, so it holds only while the entry lives and its
// fields stay unchanged. The other look-ups hand out pointers on the same terms.
const DialogueField* DialogueEntry::FindField(std::string_view title) const {
  for (const auto& field : fields)
    if (field.title == title) return &field;
  return nullptr;
}

const DialogueEntry* Conversation::FindEntry(int entryId) const {
  for (const auto& entry : entries)
    if (entry.id == entryId) return &entry;
  return nullptr;
}

const DialogueActor* DialogueDatabase::FindActor(int id) const {
  for (const auto& actor : actors_)
    if (actor.id == id) return &actor;
  return nullptr;
}

const DialogueActor* DialogueDatabase::FindActor(std::string_view name) const {
  for (const auto& actor : actors_)
    if (actor.name == name) return &actor;
  return nullptr;
}

const Conversation* DialogueDatabase::FindConversation(int id) const {
  for (const auto& conversation : conversations_)
    if (conversation.id == id) return &conversation;
  return nullptr;
}

const Conversation* DialogueDatabase::FindConversation(std::string_view title) const {
  for (const auto& conversation : conversations_)
    if (conversation.title == title) return &conversation;
  return nullptr;
}

// Reads one file. Each Read* answers an empty text when the record is sound, else the reason.
class DialogueDatabaseReader {
 public:
  explicit DialogueDatabaseReader(std::string_view fileName) : file_(fileName) {}

  std::shared_ptr<DialogueDatabase> Read(std::string_view text) {
    // The last argument turns exceptions off: bad syntax yields a discarded value, tested next,
    // instead of a throw.
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) return Refuse("the text is not JSON");
    if (!root.is_object()) return Refuse("the top level is not an object");
    // The root is const, and operator[] on a const object needs the key to exist, so contains
    // comes first. Actors may be absent; conversations may not.
    if (root.contains("actors") && !root["actors"].is_array()) return Refuse("field actors is not an array");
    if (!root.contains("conversations")) return Refuse("field conversations is missing");
    if (!root["conversations"].is_array()) return Refuse("field conversations is not an array");

    auto database = std::make_shared<DialogueDatabase>();
    database->name_ = file_;
    if (root.contains("actors")) {
      // Counts skipped records too, so the number in an error is the zero-based position in the
      // file's array.
      std::size_t index = 0;
      for (const json& item : root["actors"]) {
        DialogueActor actor;
        std::string reason = ReadActor(item, actor);
        // The new actor is not in the list yet, so a hit is an earlier one: the first use of an id
        // wins. A skipped actor does not claim its id.
        if (reason.empty() && database->FindActor(actor.id)) reason = Format("actor id {0} is used twice", actor.id);
        if (reason.empty())
          database->actors_.push_back(std::move(actor));
        else
          Log::ErrorFormat("Dialogue database {0}: actor #{1}: {2}; the actor is skipped.", file_, index, reason);
        ++index;
      }
    }
    std::size_t index = 0;
    for (const json& item : root["conversations"]) {
      Conversation conversation;
      std::string reason = ReadConversation(item, conversation);
      if (reason.empty() && database->FindConversation(conversation.id))
        reason = Format("conversation id {0} is used twice", conversation.id);
      // Titles must be unique as well, since conversations are also found by title. Each check
      // runs only while reason is empty, so the first problem is the one logged.
      if (reason.empty() && database->FindConversation(std::string_view(conversation.title)))
        reason = Format("title \"{0}\" is used twice", conversation.title);
      if (reason.empty())
        database->conversations_.push_back(std::move(conversation));
      else
        Log::ErrorFormat("Dialogue database {0}: conversation #{1}: {2}; the conversation is skipped.", file_, index,
                         reason);
      ++index;
    }
    // Reached even when every record was skipped; null comes only from Refuse.
    return database;
  }

 private:
  std::shared_ptr<DialogueDatabase> Refuse(std::string_view reason) {
    Log::ErrorFormat("Dialogue database {0}: {1}; the file is not loaded.", file_, reason);
    return nullptr;
  }

  // On false, reason is set. An absent optional field returns true and leaves out as the caller
  // preset it, but one that is present with a wrong type or range still fails.
  static bool ReadInt(const json& j, const char* key, int& out, std::string& reason, bool required) {
    if (!j.contains(key)) {
      if (required) reason = Format("field {0} is missing", key);
      return !required;
    }
    const json& v = j[key];
    // A number written as 3.0 is stored as floating point and refused here.
    if (!v.is_number_integer()) {
      reason = Format("field {0} is not an integer", key);
      return false;
    }
    // Unsigned values are compared as unsigned, so one too big for a signed 64-bit integer cannot
    // wrap to a negative and pass. With a 32-bit int, 2147483647 is accepted and 2147483648
    // refused.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : (v.get<std::int64_t>() > std::numeric_limits<int>::max() ||
                                  v.get<std::int64_t>() < std::numeric_limits<int>::min())) {
      reason = Format("field {0} is out of range", key);
      return false;
    }
    out = v.is_number_unsigned() ? static_cast<int>(v.get<std::uint64_t>()) : static_cast<int>(v.get<std::int64_t>());
    return true;
  }

  // Follows the same contract as ReadInt; a JSON null counts as present and is refused.
  static bool ReadText(const json& j, const char* key, std::string& out, std::string& reason, bool required) {
    if (!j.contains(key)) {
      if (required) reason = Format("field {0} is missing", key);
      return !required;
    }
    if (!j[key].is_string()) {
      reason = Format("field {0} is not a text", key);
      return false;
    }
    out = j[key].get<std::string>();
    return true;
  }

  static std::string ReadActor(const json& j, DialogueActor& actor) {
    std::string reason;
    if (!j.is_object()) return "it is not an object";
    if (!ReadInt(j, "id", actor.id, reason, true) || !ReadText(j, "name", actor.name, reason, true)) return reason;
    if (j.contains("isPlayer")) {
      if (!j["isPlayer"].is_boolean()) return "field isPlayer is not true or false";
      actor.isPlayer = j["isPlayer"].get<bool>();
    }
    return {};
  }

  std::string ReadConversation(const json& j, Conversation& conversation) {
    std::string reason;
    if (!j.is_object()) return "it is not an object";
    if (!ReadInt(j, "id", conversation.id, reason, true) || !ReadText(j, "title", conversation.title, reason, true) ||
        !ReadInt(j, "actor", conversation.actor, reason, false) ||
        !ReadInt(j, "conversant", conversation.conversant, reason, false))
      return reason;
    if (!j.contains("entries") || !j["entries"].is_array()) return "field entries is missing or not an array";
    std::size_t index = 0;
    for (const json& item : j["entries"]) {
      DialogueEntry entry;
      // Set before ReadEntry, which leaves absent fields alone: in a conversation with actor 2, an
      // entry without an actor keeps 2, and one with actor 5 gets 5.
      entry.conversationId = conversation.id;
      entry.actor = conversation.actor;
      entry.conversant = conversation.conversant;
      std::string why = ReadEntry(item, entry);
      if (why.empty() && conversation.FindEntry(entry.id)) why = Format("entry id {0} is used twice", entry.id);
      if (why.empty()) {
        conversation.entries.push_back(std::move(entry));
      } else {
        // Names the entry by its id if that is an integer, even one out of range, else by
        // position: a third entry without an id is "entry #2".
        const std::string which = item.is_object() && item.contains("id") && item["id"].is_number_integer()
                                      ? Format("entry {0}", item["id"].dump())
                                      : Format("entry #{0}", index);
        Log::ErrorFormat("Dialogue database {0}: conversation \"{1}\" {2}: {3}; the entry is skipped.", file_,
                         conversation.title, which, why);
      }
      ++index;
    }
    // Links are checked once every entry is known; one to a missing entry is dropped.
    for (auto& entry : conversation.entries) {
      // Order and repeats survive: links 2, 9, 2 with no entry 9 become 2, 2. A link to an entry
      // that was skipped is dropped too.
      std::vector<int> kept;
      for (int link : entry.links) {
        if (conversation.FindEntry(link))
          kept.push_back(link);
        else
          Log::ErrorFormat("Dialogue database {0}: conversation \"{1}\" entry {2}: link to entry {3}, which does not "
                           "exist; the link is skipped.",
                           file_, conversation.title, entry.id, link);
      }
      entry.links = std::move(kept);
    }
    // Keeps every loaded conversation with at least one entry to start from. If the first authored
    // entry was skipped, the next one that loaded stands first.
    if (conversation.entries.empty()) return "it has no entries that load";
    return {};
  }

  // One bad custom field or malformed link fails the whole entry; the caller then discards the
  // partly filled entry.
  static std::string ReadEntry(const json& j, DialogueEntry& entry) {
    std::string reason;
    if (!j.is_object()) return "it is not an object";
    if (!ReadInt(j, "id", entry.id, reason, true) || !ReadInt(j, "actor", entry.actor, reason, false) ||
        !ReadInt(j, "conversant", entry.conversant, reason, false) || !ReadText(j, "text", entry.text, reason, false) ||
        !ReadText(j, "menuText", entry.menuText, reason, false) ||
        !ReadText(j, "conditions", entry.conditions, reason, false) ||
        !ReadText(j, "script", entry.script, reason, false) || !ReadText(j, "sequence", entry.sequence, reason, false))
      return reason;
    if (j.contains("fields")) {
      if (!j["fields"].is_array()) return "field fields is not an array";
      for (const json& f : j["fields"]) {
        DialogueField field;
        // A field that is not an object leaves reason empty, which is how the return below picks
        // its message.
        if (!f.is_object() || !ReadText(f, "title", field.title, reason, true) ||
            !ReadText(f, "value", field.value, reason, true))
          return reason.empty() ? "a custom field is not an object" : "a custom field's " + reason;
        entry.fields.push_back(std::move(field));
      }
    }
    if (j.contains("links")) {
      if (!j["links"].is_array()) return "field links is not an array";
      for (const json& link : j["links"]) {
        // A link is a bare number without a key, so it is wrapped in a one-key object to pass
        // through ReadInt's type and range checks.
        json holder = {{"link", link}};
        int target = -1;
        if (!ReadInt(holder, "link", target, reason, true)) return "a link is not an entry id";
        entry.links.push_back(target);
      }
    }
    return {};
  }

  std::string file_;
};

std::shared_ptr<DialogueDatabase> DialogueDatabase::Load(std::string_view resourcePath) {
  auto text = Resources::LoadText(resourcePath, ".json");
  if (!text) {
    Log::ErrorFormat("Dialogue database {0}: the file cannot be read; the file is not loaded.", resourcePath);
    return nullptr;
  }
  return Parse(*text, resourcePath);
}

// The reader lives for this call only, and the database keeps its own copies of the strings, so
// text and fileName may go afterwards.
std::shared_ptr<DialogueDatabase> DialogueDatabase::Parse(std::string_view text, std::string_view fileName) {
  return DialogueDatabaseReader(fileName).Read(text);
}

}  // namespace Host
