// Where the player's data lives: saves, preferences, the instance lock. Never inside the install.
#pragma once

#include <string>

namespace Host {

class DataFolder {
 public:
  // Names a folder that replaces the default one; tests and portable installs set it.
  static constexpr const char* EnvironmentOverride = "VELMORA_DATA_DIR";

  // The first of: explicitPath (when not empty), $VELMORA_DATA_DIR, $XDG_DATA_HOME/velmora,
  // $HOME/.local/share/velmora, ./velmora-data (with a warning: nowhere better was found).
  static std::string Resolve(const std::string& explicitPath = {});

  // Creates the folder and any missing parents with mode 0700 (only the player may look inside).
  // An existing folder keeps its mode. False when it cannot be made: the reason goes to `why` when
  // given (a caller that reports it in its own words), else to the log, and errno tells the cause.
  static bool Ensure(const std::string& path, std::string* why = nullptr);

  // The process-wide folder that storage uses when it is not given one; Resolve() until Use() is called.
  static std::string Current();
  static void Use(const std::string& path);

  // The process-wide folder cannot be written (a read-only disk, no permission): the start-up found
  // out and says why here, so the save pipeline plays the session without saving. Empty: writable.
  static void MarkReadOnly(std::string reason);
  static const std::string& ReadOnlyReason();
};

}  // namespace Host
