// Reads a line's sequence text into steps. The grammar is in README.md:
//   Name(a, b)@1.5->Message(Done); WaitForMessage(Go); Other()@Message(Go)
// Steps are separated by ';' outside parentheses. A malformed step gives one error and is left out;
// the other steps still run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Host {

struct SequenceStep {
  std::string name;
  std::vector<std::string> parameters;  // trimmed; Name() and Name( ) have none
  float atTime = 0;                     // seconds after the sequence starts
  std::string atMessage;                // when set, the step waits for this message instead
  std::string sendMessage;              // posted when the step's command ends by itself
};

struct ParsedSequence {
  std::vector<SequenceStep> steps;
  std::vector<std::string> errors;  // one per malformed step, naming it
};

class SequenceParser {
 public:
  static ParsedSequence Parse(std::string_view text);
};

}  // namespace Host
