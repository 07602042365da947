// Writes a line out character by character; Stop shows the rest at once.
//
// Characters are UTF-8 code points, so a partly written line never ends inside a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/Event.h"

namespace Host {

class TypewriterEffect {
 public:
  float charactersPerSecond = 50;

  void StartTyping(std::string_view text);
  // Advances by dt seconds; raises finished when the last character appears.
  void Update(float dt);
  // Shows the whole line; raises finished when it was still writing.
  void Stop();

  bool IsPlaying() const { return playing_; }
  // The part written so far.
  std::string_view VisibleText() const { return std::string_view(text_).substr(0, visibleBytes_); }
  const std::string& FullText() const { return text_; }

  Event<> finished;

 private:
  void Reveal(std::size_t characters);

  std::string text_;
  std::size_t visibleBytes_ = 0;
  std::size_t visibleCharacters_ = 0;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace Host
