/*
 * Gives a sequencer command typed access to the texts of its step. Setup stores the parameters
 * before Start runs. Each typed getter first checks that the position exists and then that the
 * whole text has the expected form. Otherwise it returns the caller's default, so a malformed
 * parameter neither throws nor yields half a number.
 */
#include "host/dialogue/SequencerCommand.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Host {

namespace {

// Checks the form only, not the range: "-5" passes, while "", "-", "1e3", "0x10" and " 5" fail. A
// dot passes only with allowFraction.
bool IsDecimal(std::string_view text, bool allowFraction) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  std::size_t digits = 0, dots = 0;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else if (c == '.' && allowFraction) ++dots;
    else return false;
  }
  // Needing a digit rejects a lone sign or dot, yet "5." and ".5" still pass.
  return digits > 0 && dots <= 1;
}

}  // namespace

void SequencerCommand::Setup(std::vector<std::string> parameters, DialogueManager* manager, std::string where) {
  parameters_ = std::move(parameters);
  manager_ = manager;
  where_ = std::move(where);
}

std::string SequencerCommand::GetParameter(int i, std::string_view defaultValue) const {
  return HasParameter(i) ? parameters_[static_cast<std::size_t>(i)] : std::string(defaultValue);
}

int SequencerCommand::GetParameterAsInt(int i, int defaultValue) const {
  if (!HasParameter(i)) return defaultValue;
  std::string_view text = parameters_[static_cast<std::size_t>(i)];
  if (!IsDecimal(text, false)) return defaultValue;
  // from_chars accepts a leading minus but no plus, so "+7" would otherwise end in the default.
  if (text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for int, such as 99999999999, sets ec and gives the default.
  return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

float SequencerCommand::GetParameterAsFloat(int i, float defaultValue) const {
  if (!HasParameter(i)) return defaultValue;
  const std::string& text = parameters_[static_cast<std::size_t>(i)];
  if (!IsDecimal(text, true)) return defaultValue;
  // strtof alone would also accept "inf", "nan", hex and exponents; IsDecimal has already turned
  // those away.
  const float value = std::strtof(text.c_str(), nullptr);
  return std::isfinite(value) ? value : defaultValue;  // too many digits overflow to infinity
}

bool SequencerCommand::GetParameterAsBool(int i, bool defaultValue) const {
  if (!HasParameter(i)) return defaultValue;
  std::string lower;
  // The cast to unsigned char matters because tolower is undefined for negative char values.
  for (char c : parameters_[static_cast<std::size_t>(i)]) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return defaultValue;
}

std::string SequencerCommand::GetParameters() const {
  std::string joined;
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (i) joined += ',';
    joined += parameters_[i];
  }
  return joined;
}

}  // namespace Host
