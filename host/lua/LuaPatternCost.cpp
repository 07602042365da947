// The bound of a pattern's work: its items read with the matcher's own rules for classes and sets.
#include "host/lua/LuaPatternCost.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

namespace Host {

namespace {

constexpr std::size_t None = std::string_view::npos;

// One past the single-character class at `i` (".", "%a", "[set]", a plain character); None when the
// pattern is malformed there, which the matcher itself reports.
std::size_t ClassEnd(std::string_view p, std::size_t i) {
  if (i >= p.size()) return None;
  const char c = p[i++];
  if (c == '%') return i < p.size() ? i + 1 : None;
  if (c != '[') return i;
  if (i < p.size() && p[i] == '^') ++i;
  // The first character of a set is taken as it is, so "[]]" is a set of one ']'.
  do {
    if (i >= p.size()) return None;
    if (p[i++] == '%' && i < p.size()) ++i;
  } while (i < p.size() ? p[i] != ']' : false);
  return i < p.size() ? i + 1 : None;
}

bool MatchesClass(unsigned char c, unsigned char cl) {
  bool result = false;
  switch (std::tolower(cl)) {
    case 'a': result = std::isalpha(c); break;
    case 'c': result = std::iscntrl(c); break;
    case 'd': result = std::isdigit(c); break;
    case 'g': result = std::isgraph(c); break;
    case 'l': result = std::islower(c); break;
    case 'p': result = std::ispunct(c); break;
    case 's': result = std::isspace(c); break;
    case 'u': result = std::isupper(c); break;
    case 'w': result = std::isalnum(c); break;
    case 'x': result = std::isxdigit(c); break;
    default: return cl == c;
  }
  return std::isupper(cl) ? !result : result;
}

// `open` is the '[' of the set and `close` its ']'.
bool MatchesSet(unsigned char c, std::string_view p, std::size_t open, std::size_t close) {
  bool matched = true;
  std::size_t i = open + 1;
  if (p[i] == '^') {
    matched = false;
    ++i;
  }
  while (i < close) {
    const auto at = static_cast<unsigned char>(p[i]);
    if (at == '%' && i + 1 < close) {
      if (MatchesClass(c, static_cast<unsigned char>(p[i + 1]))) return matched;
      i += 2;
    } else if (i + 2 < close && p[i + 1] == '-') {
      if (at <= c && c <= static_cast<unsigned char>(p[i + 2])) return matched;
      i += 3;
    } else {
      if (at == c) return matched;
      ++i;
    }
  }
  return !matched;
}

bool MatchesItem(unsigned char c, std::string_view p, std::size_t begin, std::size_t end) {
  switch (p[begin]) {
    case '.': return true;
    case '%': return MatchesClass(c, static_cast<unsigned char>(p[begin + 1]));
    case '[': return MatchesSet(c, p, begin, end - 1);
    default: return static_cast<unsigned char>(p[begin]) == c;
  }
}

// The longest stretch of the text (from `init`) that the class between begin and end matches.
double LongestRun(std::string_view subject, std::size_t init, std::string_view p, std::size_t begin, std::size_t end) {
  std::size_t longest = 0, run = 0;
  for (std::size_t i = init; i < subject.size(); ++i) {
    run = MatchesItem(static_cast<unsigned char>(subject[i]), p, begin, end) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return static_cast<double>(longest);
}

}  // namespace

double LuaPatternCost::Steps(std::string_view subject, std::string_view pattern, std::size_t init, Use use, bool exact,
                             double cap) {
  const std::string_view p = pattern;
  const double n = subject.size() > init ? static_cast<double>(subject.size() - init) : 0;
  std::size_t i = 0;
  bool anchored = false;
  // gmatch takes a leading '^' as a plain character.
  if (use != Use::GMatch && !p.empty() && p[0] == '^') {
    anchored = true;
    i = 1;
  }
  double tries = 1;  // the product of the repeated items' lengths
  double walks = 0;  // balances and back references, each a pass over the text per try
  std::map<std::string_view, double> runs;  // a class repeated twice is measured once
  while (i < p.size()) {
    const char c = p[i];
    if (c == '(' || c == ')') {
      ++i;
      continue;
    }
    if (c == '$' && i + 1 == p.size()) break;
    if (c == '%' && i + 1 < p.size()) {
      const char d = p[i + 1];
      if (d == 'b') {
        walks += 1;
        i += 4;
        continue;
      }
      if (d == 'f') {
        const std::size_t end = ClassEnd(p, i + 2);
        if (end == None) break;
        i = end;
        continue;
      }
      if (d >= '0' && d <= '9') {
        walks += 1;
        i += 2;
        continue;
      }
    }
    const std::size_t end = ClassEnd(p, i);
    if (end == None) break;
    const char next = end < p.size() ? p[end] : '\0';
    if (next == '*' || next == '+' || next == '-') {
      double run = n;
      if (exact && p[i] != '.') {
        const std::string_view item = p.substr(i, end - i);
        auto found = runs.find(item);
        if (found == runs.end()) found = runs.emplace(item, LongestRun(subject, init, p, i, end)).first;
        run = found->second;
      }
      tries *= run + 1;
      // Past the cap the answer is known: measuring the rest would be work for nothing.
      if (tries * static_cast<double>(p.size()) > cap) return std::numeric_limits<double>::infinity();
      i = end + 1;
    } else if (next == '?') {
      tries *= 2;
      i = end + 1;
    } else {
      i = end;
    }
  }
  const double starts = anchored ? 1 : n + 1;
  const double perTry = static_cast<double>(std::max<std::size_t>(1, p.size())) + walks * (n + 1);
  return starts * tries * perTry;
}

double LuaPatternCost::PlainSteps(std::size_t subjectLength, std::size_t patternLength) {
  return (static_cast<double>(subjectLength) + 1) * static_cast<double>(std::max<std::size_t>(1, patternLength));
}

bool LuaPatternCost::HasSpecials(std::string_view pattern) { return pattern.find_first_of("^$*+?.([%-") != None; }

std::size_t LuaPatternCost::RepeatedItems(std::string_view pattern) {
  return static_cast<std::size_t>(std::count_if(pattern.begin(), pattern.end(), [](char c) { return c == '*' || c == '+' || c == '-'; }));
}

}  // namespace Host
