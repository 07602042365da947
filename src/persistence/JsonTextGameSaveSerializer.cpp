#include "persistence/JsonTextGameSaveSerializer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "host/core/Log.h"
#include "persistence/PersistentState.h"
#include "persistence/SaveJsonReader.h"
#include "persistence/SaveJsonWriter.h"

namespace Velmora {

namespace {
bool IsNumberCharacter(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The JSON parser refuses a whole text for one number no double can hold (1e400). Each such number
// outside a string becomes a string holding the reader's out-of-range marker and the number, so the
// reader rejects that one field and keeps the rest. Nothing else in the text changes.
std::string StandInForOverflowingNumbers(std::string_view text, bool& changed) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[i + 1];
        i += 2;
        continue;
      }
      if (c == '"') inString = false;
      ++i;
      continue;
    }
    if (c == '"') {
      inString = true;
      out += c;
      ++i;
      continue;
    }
    if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
      out += c;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsNumberCharacter(text[end])) ++end;
    const std::string token(text.substr(i, end - i));
    if (std::isfinite(std::strtod(token.c_str(), nullptr))) {
      out += token;
    } else {
      // The marker's first character is a control character, written as a JSON escape.
      out += "\"\\u0001";
      out += SaveJsonReader::OutOfRangeNumber.substr(1);
      out += token;
      out += '"';
      changed = true;
    }
    i = end;
  }
  return out;
}
}  // namespace

ByteArray JsonTextGameSaveSerializer::Serialize(const GameSave& gameSave) {
  SaveJsonWriter writer;
  gameSave.WriteJson(writer);
  return MakeBytes(writer.text());
}

std::shared_ptr<GameSave> JsonTextGameSaveSerializer::Deserialize(const ByteArray& bytes) {
  auto parsed = nlohmann::json::parse(AsText(bytes), nullptr, false);
  if (parsed.is_discarded()) {
    bool changed = false;
    const std::string standIn = StandInForOverflowingNumbers(AsText(bytes), changed);
    if (changed) parsed = nlohmann::json::parse(standIn, nullptr, false);
  }
  if (parsed.is_discarded() || !parsed.is_object()) {
    Host::Log::Error("The game save text is not a readable JSON object; it is treated as no copy.");
    return nullptr;
  }
  std::shared_ptr<GameSave> record = PersistentState::CreateGameSave();
  if (!record) return nullptr;
  record->ReadJson(SaveJsonReader(parsed));
  return record;
}

}  // namespace Velmora
