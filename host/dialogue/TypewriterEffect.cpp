/*
 * Reveals a line by total elapsed time: Update turns the time into a character count and Reveal
 * moves the byte position forward to match. Both ways of finishing clear playing_ before raising
 * finished, so a handler already sees the effect as idle.
 */
#include "host/dialogue/TypewriterEffect.h"

#include <cmath>

namespace Host {

void TypewriterEffect::StartTyping(std::string_view text) {
  text_.assign(text);
  visibleBytes_ = 0;
  visibleCharacters_ = 0;
  elapsed_ = 0;
  // An empty text does not play, so finished is not raised for it.
  playing_ = !text_.empty();
}

void TypewriterEffect::Update(float dt) {
  if (!playing_) return;
  elapsed_ += dt > 0 ? dt : 0;
  const float rate = charactersPerSecond > 0 ? charactersPerSecond : 1e9f;
  // At 50 characters per second, 0.13 s gives 6.5, so 6 characters show.
  const double wanted = std::floor(static_cast<double>(elapsed_) * rate);
  // Compared as doubles before the cast, since converting a double too large for size_t is
  // undefined. The byte count is enough as a limit because no character takes less than one byte.
  Reveal(wanted >= static_cast<double>(text_.size()) ? text_.size() : static_cast<std::size_t>(wanted));
  if (visibleBytes_ >= text_.size()) {
    playing_ = false;
    finished.Invoke();
  }
}

void TypewriterEffect::Stop() {
  visibleBytes_ = text_.size();
  if (!playing_) return;
  playing_ = false;
  finished.Invoke();
}

void TypewriterEffect::Reveal(std::size_t characters) {
  while (visibleCharacters_ < characters && visibleBytes_ < text_.size()) {
    ++visibleBytes_;
    // Continuation bytes (10xxxxxx) belong to the character just begun.
    while (visibleBytes_ < text_.size() && (static_cast<unsigned char>(text_[visibleBytes_]) & 0xC0) == 0x80)
      ++visibleBytes_;
    ++visibleCharacters_;
  }
}

}  // namespace Host
