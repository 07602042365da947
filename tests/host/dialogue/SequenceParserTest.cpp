// Sequence texts to steps: names, parameters, timings and messages, and one error per malformed step.
#include <gtest/gtest.h>

#include "host/core/Format.h"
#include "host/dialogue/SequenceParser.h"

namespace {

using Host::SequenceParser;

// A step written back in one canonical form, so a table can compare whole sequences.
std::string Describe(const Host::SequenceStep& step) {
  // For B(1)@0.5 the result is B[1]@0.5. A step with no parameters and one with a single empty
  // parameter both print as [].
  std::string text = step.name + "[";
  // The bar goes before each parameter but the first, which keeps empty ones visible: A(, x,) has
  // three parameters and prints as A[|x|].
  for (std::size_t i = 0; i < step.parameters.size(); ++i) text += (i ? "|" : "") + step.parameters[i];
  text += "]";
  // Only a time above zero is printed, so a step without a timing and one at time 0 read the same.
  if (step.atTime > 0) text += Host::Format("@{0}", step.atTime);
  if (!step.atMessage.empty()) text += "@msg:" + step.atMessage;
  if (!step.sendMessage.empty()) text += "->" + step.sendMessage;
  return text;
}

struct Case {
  std::string text;
  std::vector<std::string> steps;
  std::size_t errors;
};

// The malformed rows show how far an error reaches. An extra ) costs only its own step, so A(x));
// B() still yields B, while an unclosed ( swallows the ; after it, so A(x; B() yields one error
// and no step.
TEST(SequenceParserTest, StepsParametersTimingsAndMessages) {
  const std::vector<Case> cases = {
      {"", {}, 0},
      {"  ;  ; ", {}, 0},
      {"ShowClues()", {"ShowClues[]"}, 0},
      {"ShowClues(   )", {"ShowClues[]"}, 0},
      {"ShowClues(2, true)", {"ShowClues[2|true]"}, 0},
      {"  CustomAction(  say hello ,  two words  )  ", {"CustomAction[say hello|two words]"}, 0},
      {"A(, x,)", {"A[|x|]"}, 0},
      {"A(f(x, y), (z))", {"A[f(x, y)|(z)]"}, 0},
      {"A(); B(1)@0.5; C()@2", {"A[]", "B[1]@0.5", "C[]@2"}, 0},
      {"A()@Message(Go); WaitForMessage(Go)", {"A[]@msg:Go", "WaitForMessage[Go]"}, 0},
      {"Delay(1)->Message(Done)", {"Delay[1]->Done"}, 0},
      {"B() @ 1.5 -> Message( PlacedPiece_1_2_3 )", {"B[]@1.5->PlacedPiece_1_2_3"}, 0},
      {"B()@Message(X)->Message(Y);", {"B[]@msg:X->Y"}, 0},
      {"A(x; y)", {"A[x; y]"}, 0},  // a ';' inside parentheses belongs to the parameter
      // Malformed steps: one error each, the rest still parse.
      {"A(", {}, 1},
      {"A(x)); B()", {"B[]"}, 1},
      {"A(x; B()", {}, 1},
      {"NoParens; B()", {"B[]"}, 1},
      {"9Lives(); _ok()", {"_ok[]"}, 1},
      {"A()@soon; B()@-1; C()@1e3", {}, 3},
      {"A()@1" + std::string(60, '8') + ".5; B()", {"B[]"}, 1},  // overflows to infinity
      {"A()@Message(); B()->Message(); C()->Signal(X)", {}, 3},
      {"A() trailing; B()@1@2", {}, 2},
      {")(", {}, 1},
  };
  for (const Case& c : cases) {
    const Host::ParsedSequence parsed = SequenceParser::Parse(c.text);
    std::vector<std::string> got;
    for (const auto& step : parsed.steps) got.push_back(Describe(step));
    // Comparing whole lists also catches a lost, added or reordered step.
    EXPECT_EQ(got, c.steps) << "for: " << c.text;
    // The first error is quoted only if there is one, since errors[0] on an empty list is
    // undefined.
    EXPECT_EQ(parsed.errors.size(), c.errors) << "for: " << c.text << (parsed.errors.empty() ? "" : " first: " + parsed.errors[0]);
  }
}

TEST(SequenceParserTest, ErrorsQuoteTheStep) {
  const auto parsed = SequenceParser::Parse("Fine(); Broken(1");
  ASSERT_EQ(parsed.errors.size(), 1u);
  // Searching for fragments leaves the rest of the wording free to change.
  EXPECT_NE(parsed.errors[0].find("Broken(1"), std::string::npos) << parsed.errors[0];
  EXPECT_NE(parsed.errors[0].find("missing )"), std::string::npos) << parsed.errors[0];
}

}  // namespace
