// Base of the game's sequencer commands that log with the conversation prefix
// "[{title}][{entry id}][{command name}]: {message}".
//
// The command classes live outside the Velmora namespace: their class names, minus the
// SequencerCommand prefix, are the names the dialogue data call them by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/dialogue/SequencerCommand.h"

class DravoSequencerCommand : public Host::SequencerCommand {
 public:
  // The name in prefixed log lines; the data name except where a command says otherwise.
  virtual std::string_view SequencerCommandName() const = 0;

  // The line the dialogue runtime shows at the moment of the call; -1 / null without a conversation.
  int CurrConversationId() const;
  int CurrDialogueEntryId() const;
  const Host::Conversation* CurrConversation() const;

  // The format's {0}, {1} ... are filled from the arguments; without arguments the text is kept as is.
  template <class... Args>
  void LogInfo(std::string_view format, const Args&... args) const {
    Write(Host::LogLevel::Info, FormatMessage(format, args...));
  }
  template <class... Args>
  void LogWarning(std::string_view format, const Args&... args) const {
    Write(Host::LogLevel::Warning, FormatMessage(format, args...));
  }
  template <class... Args>
  void LogError(std::string_view format, const Args&... args) const {
    Write(Host::LogLevel::Error, FormatMessage(format, args...));
  }

  // The value of T whose declared name is exactly valueStr (letter case included; numbers are not
  // names); T needs an EnumFromText(text, T&) next to it.
  template <class T>
  static std::optional<T> GetEnumValueFromString(std::string_view valueStr) {
    T value{};
    if (EnumFromText(valueStr, value)) return value;
    return std::nullopt;
  }
  template <class T>
  static T GetEnumValueFromString(std::string_view valueStr, T defaultValue) {
    return GetEnumValueFromString<T>(valueStr).value_or(defaultValue);
  }

 private:
  template <class... Args>
  static std::string FormatMessage(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      return Host::Format(format, args...);
    }
  }
  void Write(Host::LogLevel level, const std::string& message) const;
};
