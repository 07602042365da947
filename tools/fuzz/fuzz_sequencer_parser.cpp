// libFuzzer harness: the sequence parser never fails on any text, and what it reads, written back in
// the grammar, reads the same again.
// Seeds: tests/fixtures/Dialogue
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "host/dialogue/SequenceParser.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Write(const Host::SequenceStep& step) {
  std::string text = step.name + "(";
  for (std::size_t i = 0; i < step.parameters.size(); ++i) text += (i ? ", " : "") + step.parameters[i];
  text += ")";
  if (!step.atMessage.empty()) text += "@Message(" + step.atMessage + ")";
  if (step.atTime > 0) {
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "@%.3f", static_cast<double>(step.atTime));
    text += seconds;
  }
  if (!step.sendMessage.empty()) text += "->Message(" + step.sendMessage + ")";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Host::ParsedSequence parsed = Host::SequenceParser::Parse(text);
  std::string written;
  for (const auto& step : parsed.steps) {
    if (step.name.empty() || !(step.atTime >= 0) || !std::isfinite(step.atTime)) __builtin_trap();
    for (const auto& p : step.parameters)
      if (!p.empty() && (IsBlank(p.front()) || IsBlank(p.back()))) __builtin_trap();
    // A step may not both wait for time and for a message in our grammar's reading.
    if (!step.atMessage.empty() && step.atTime > 0) __builtin_trap();
    written += Write(step) + "; ";
  }
  const Host::ParsedSequence again = Host::SequenceParser::Parse(written);
  if (!again.errors.empty() || again.steps.size() != parsed.steps.size()) __builtin_trap();
  for (std::size_t i = 0; i < again.steps.size(); ++i) {
    const auto& a = parsed.steps[i];
    const auto& b = again.steps[i];
    if (a.name != b.name || a.parameters != b.parameters || a.atMessage != b.atMessage || a.sendMessage != b.sendMessage)
      __builtin_trap();
  }
  return 0;
}
