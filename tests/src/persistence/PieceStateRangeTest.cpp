// A saved piece state naming a cell no board reaches is ignored, as any other bad piece state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "persistence/PieceStateSaveType.h"

namespace {

using Velmora::PieceStateSaveType;

TEST(PieceStateRange, SavedPieceAtAFarCellIsIgnoredAndTheGivenStateKept) {
  const auto kept = PieceStateSaveType::Read(nlohmann::json::parse(R"([1,"Lamp",true,"Floor",1024,-1024,2,1])"));
  ASSERT_TRUE(kept) << "the edge of the reach is still a cell";
  const char* far[] = {R"([1,"Lamp",true,"Floor",2147483647,0,2,1])", R"([1,"Lamp",true,"Floor",0,-2147483648,2,1])",
                       R"([1,"Lamp",true,"Floor",1025,0,2,1])"};
  for (const char* text : far) {
    auto given = *kept;
    EXPECT_FALSE(PieceStateSaveType::Read(nlohmann::json::parse(text), given)) << text;
    EXPECT_EQ(PieceStateSaveType::Write(given), PieceStateSaveType::Write(*kept)) << text;
  }
}

}  // namespace
