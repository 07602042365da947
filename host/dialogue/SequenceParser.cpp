/*
 * Turns sequence text into steps in two stages. Parse cuts the text at semicolons outside
 * parentheses, and ParseStep reads each piece from left to right: name, parameters, then the
 * optional @ and -> parts. The readers work on a string_view that shrinks from the front as parts
 * are consumed, and trouble comes back as an error text, so one bad piece does not end the parse.
 * Nothing is kept between calls.
 */
#include "host/dialogue/SequenceParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "host/core/Format.h"

namespace Host {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The cast matters: isalpha and isalnum are undefined for a negative char, which a byte above 127
// can be.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Seconds written as digits with an optional decimal part; nothing else.
bool ReadSeconds(std::string_view text, float& out) {
  if (text.empty()) return false;
  std::size_t digits = 0, dots = 0;
  for (char c : text) {
    if (c == '.') ++dots;
    else if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
    else return false;
  }
  // "5." and ".5" pass; "." and "1.2.3" do not. A sign or exponent was already refused in the
  // loop.
  if (digits == 0 || dots > 1) return false;
  // Enough digits overflow to infinity; such a time would never come.
  out = std::strtof(std::string(text).c_str(), nullptr);
  return std::isfinite(out);
}

// Reads "Message(X)" at the front of `rest`; X is trimmed and must not be empty.
bool ReadMessageCall(std::string_view& rest, std::string& message, std::string& error) {
  constexpr std::string_view keyword = "Message";
  if (rest.substr(0, keyword.size()) != keyword) {
    error = "expected Message(name)";
    return false;
  }
  rest.remove_prefix(keyword.size());
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '(') {
    error = "expected ( after Message";
    return false;
  }
  const std::size_t close = rest.find(')');
  // With "(Done)" close is 5, so four characters from index 1 give "Done". Without a ')' the
  // length is 0 and the next test refuses it.
  const std::string_view inside = Trim(rest.substr(1, close == std::string_view::npos ? 0 : close - 1));
  if (close == std::string_view::npos || inside.find('(') != std::string_view::npos) {
    error = "a message name has no parentheses";
    return false;
  }
  if (inside.empty()) {
    error = "the message name is empty";
    return false;
  }
  message.assign(inside);
  rest.remove_prefix(close + 1);
  return true;
}

// One step's text (no top-level ';'); empty error means success.
std::string ParseStep(std::string_view text, SequenceStep& step) {
  std::string_view rest = Trim(text);
  std::size_t n = 0;
  if (rest.empty() || !IsNameStart(rest.front())) return "a command name must start with a letter or _";
  while (n < rest.size() && IsNameChar(rest[n])) ++n;
  step.name.assign(rest.substr(0, n));
  rest = Trim(rest.substr(n));
  if (rest.empty() || rest.front() != '(') return "expected ( after the command name";

  // Parameters: split at commas outside nested parentheses, up to the matching ')'.
  int depth = 0;
  // Index 0 is the opening '('. For "(b(c),d)" the comma at 5 closes "b(c)", start becomes 6, and
  // the ')' at 7 ends the list with "d".
  std::size_t start = 1, i = 1;
  std::vector<std::string> parameters;
  for (; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) break;
      --depth;
    } else if (c == ',' && depth == 0) {
      parameters.emplace_back(Trim(rest.substr(start, i - start)));
      start = i + 1;
    }
  }
  if (i >= rest.size()) return "missing )";
  const std::string_view last = Trim(rest.substr(start, i - start));
  // A lone empty parameter means none, but an empty one after a comma counts: "A(x,)" has two, the
  // second empty.
  if (!parameters.empty() || !last.empty()) parameters.emplace_back(last);
  step.parameters = std::move(parameters);
  rest = Trim(rest.substr(i + 1));

  bool timed = false, sends = false;
  std::string error;
  while (!rest.empty()) {
    // The flags let @ and -> come in either order but once each; a repeat falls through to the
    // last branch as unexpected.
    if (rest.front() == '@' && !timed) {
      timed = true;
      rest = Trim(rest.substr(1));
      if (!rest.empty() && rest.front() == 'M') {
        if (!ReadMessageCall(rest, step.atMessage, error)) return error;
      } else {
        // The time ends at a blank or '-', so "1.5->Message(Done)" reads "1.5". "@-1" leaves an
        // empty text, which ReadSeconds refuses.
        std::size_t end = 0;
        while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '-') ++end;
        if (!ReadSeconds(rest.substr(0, end), step.atTime))
          return Format("expected seconds or Message(name) after @, found \"{0}\"", rest.substr(0, end));
        rest.remove_prefix(end);
      }
    } else if (rest.substr(0, 2) == "->" && !sends) {
      sends = true;
      rest = Trim(rest.substr(2));
      if (!ReadMessageCall(rest, step.sendMessage, error)) return error;
    } else {
      return Format("unexpected \"{0}\" after the command", rest);
    }
    rest = Trim(rest);
  }
  return {};
}

}  // namespace

ParsedSequence SequenceParser::Parse(std::string_view text) {
  ParsedSequence result;
  // Split at ';' outside parentheses. An unbalanced ')' makes its step malformed, and the scan
  // goes on at depth 0 so the following steps are still found.
  std::size_t begin = 0;
  int depth = 0;
  bool unbalanced = false;
  auto finish = [&](std::size_t end) {
    const std::string_view piece = Trim(text.substr(begin, end - begin));
    begin = end + 1;
    // A trailing ';' or ";;" is no error.
    if (piece.empty() && !unbalanced) return;
    SequenceStep step;
    // The balance checks come first, so ParseStep sees only balanced pieces. The ';' after an
    // unclosed '(' does not split: "A(;B()" is one piece with one error.
    std::string error = unbalanced ? "a ) has no matching (" : depth > 0 ? "missing )" : ParseStep(piece, step);
    if (error.empty())
      result.steps.push_back(std::move(step));
    else
      result.errors.push_back(Format("{0} in \"{1}\"", error, piece));
    depth = 0;
    unbalanced = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) unbalanced = true;
      else --depth;
    } else if (c == ';' && depth == 0) {
      finish(i);
    }
  }
  // The last step needs no ';' after it.
  finish(text.size());
  return result;
}

}  // namespace Host
