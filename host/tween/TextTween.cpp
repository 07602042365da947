/*
 * Counts the end text's characters once at construction, then turns each progress value into a
 * character count, that count into a byte length, and hands the setter that prefix.
 */
#include "host/tween/TextTween.h"

#include <cmath>

namespace Host {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code points.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CountCharacters(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Byte length of the first `count` characters.
std::size_t PrefixBytes(const std::string& s, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      if (seen == count) return i;
      ++seen;
    }
  }
  // A count past the end, as from progress above 1, gives the whole text.
  return s.size();
}
}  // namespace

TextTween::TextTween(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                     std::string end, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {
  characters_ = CountCharacters(end_);
}

void TextTween::CaptureStart() {
  if (getter_) start_ = getter_();
}

void TextTween::Apply(float progress) {
  if (!setter_) return;
  if (progress <= 0) {
    setter_(start_);
    return;
  }
  // The small addition keeps a product such as 2.99999 from flooring to 2 when 3 characters are
  // due.
  const auto shown = static_cast<std::size_t>(std::floor(progress * static_cast<float>(characters_) + 1e-4f));
  setter_(end_.substr(0, PrefixBytes(end_, shown)));
}

}  // namespace Host
