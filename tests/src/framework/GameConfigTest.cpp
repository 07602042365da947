// Configuration records: their defaults, loading from JSON with defaults for missing fields, As<T>.
#include <gtest/gtest.h>

#include "framework/ConfigJson.h"
#include "framework/GameConfig.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "support/WorldFixture.h"

namespace ConfigTests {

// A build's own configuration, as the game's derives from the framework's.
class BuildConfig : public Velmora::GameConfig {
 public:
  std::string buildName = "unnamed";
};
inline void from_json(const nlohmann::json& j, BuildConfig& c) {
  from_json(j, static_cast<Velmora::GameConfig&>(c));
  Velmora::ConfigJson::Read(j, "buildName", c.buildName);
}

class OtherConfig : public Velmora::GameConfig {};

}  // namespace ConfigTests

namespace {

using namespace Velmora;
using ConfigTests::BuildConfig;

void ExpectDefaults(const GameConfig& c, const std::string& where) {
  const auto& s = c.commonSettings;
  EXPECT_EQ(s.gameService, GameServiceId::SysDefault) << where;
  EXPECT_EQ(static_cast<int>(s.gameService), 5) << where;
  EXPECT_FALSE(s.enableSaving || s.enableSmartStacking || s.enableDragFromShelf || s.enableExtendedPieceColliders) << where;
  EXPECT_EQ(s.validPieceColor, Host::Color(0, 0, 0, 0)) << where;
  EXPECT_TRUE(s.firstLoadingSceneData.empty()) << where;
  EXPECT_EQ(c.productivitySettings.loadingWaitTimeOverride, -1.0f) << where;
  EXPECT_EQ(c.productivitySettings.puzzleZoomTimeOverride, -1.0f) << where;
  EXPECT_FALSE(c.productivitySettings.skipSplashScreen) << where;
  EXPECT_EQ(c.crossSellingConfig.defaultScene, "CrossPromo") << where;
  EXPECT_TRUE(c.crossSellingConfig.crossSellingSceneConfigs.empty()) << where;
}

TEST(GameConfig, FreshRecordsHoldTheirDefaults) {
  ExpectDefaults(BuildConfig(), "constructed");
  EXPECT_EQ(CrossSellingSceneConfig().closeButtonSize, Host::Vector2(30, 30));
  BuildConfig fromEmpty;
  from_json(nlohmann::json::object(), fromEmpty);
  ExpectDefaults(fromEmpty, "read from {}");
}

class GameConfigLoad : public Testing::WorldFixture {};

TEST_F(GameConfigLoad, MissingFieldsKeepTheirDefaults) {
  auto config = Host::Resources::Load<BuildConfig>("Config/PartialConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->buildName, "partial");
  EXPECT_EQ(config->commonSettings.gameService, GameServiceId::DEV);
  EXPECT_TRUE(config->commonSettings.enableSaving);
  EXPECT_EQ(config->commonSettings.validPieceColor, Host::Color(0, 1, 0, 128.0f / 255.0f));
  EXPECT_EQ(config->commonSettings.invalidPieceColor, Host::Color(0, 0, 0, 0));
  EXPECT_EQ(config->productivitySettings.loadingWaitTimeOverride, 0.0f) << "0 is an override, not a missing value";
  EXPECT_EQ(config->productivitySettings.puzzleZoomTimeOverride, -1.0f);
  ASSERT_EQ(config->crossSellingConfig.crossSellingSceneConfigs.size(), 1u);
  const auto& page = config->crossSellingConfig.crossSellingSceneConfigs[0];
  EXPECT_EQ(page.gameDescription, "Another island");
  EXPECT_EQ(page.closeButtonSize, Host::Vector2(30, 30));
  EXPECT_EQ(config->crossSellingConfig.defaultScene, "CrossPromo");
}

TEST_F(GameConfigLoad, WrongTypeFailsTheLoadNamingTheField) {
  EXPECT_EQ(Host::Resources::Load<BuildConfig>("Config/BrokenConfig"), nullptr);
  bool named = false;
  for (const auto& line : Host::Log::Captured())
    if (line.level == Host::LogLevel::Error && line.text.find("field 'enableSaving'") != std::string::npos) named = true;
  EXPECT_TRUE(named) << "the error names the field";
  BuildConfig c;
  EXPECT_THROW(from_json(nlohmann::json::parse(R"({"commonSettings": {"gameService": "XBOX"}})"), c), std::exception);
}

TEST_F(GameConfigLoad, TheBuildsConfigurationAssetLoadsCleanly) {
  auto config = Host::Resources::Load<BuildConfig>("Config/GameConfig");
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u);
  EXPECT_EQ(config->crossSellingConfig.defaultScene, "CrossPromo");
  EXPECT_LT(config->productivitySettings.loadingWaitTimeOverride, 0) << "a shipped build overrides nothing";
}

TEST(GameConfig, AsGivesTheConfigurationOnlyAsItsOwnClass) {
  BuildConfig build;
  GameConfig& config = build;
  EXPECT_EQ(config.As<BuildConfig>(), &build) << "the same object, no copy";
  EXPECT_EQ(config.As<ConfigTests::OtherConfig>(), nullptr);
  const GameConfig& constConfig = build;
  EXPECT_EQ(constConfig.As<BuildConfig>(), &build);
}

TEST(GameServiceId, NamesAndNumbersReadBothWays) {
  GameServiceId id{};
  for (int i = 0; i <= 5; ++i) {
    const auto value = static_cast<GameServiceId>(i);
    ASSERT_TRUE(EnumFromText(ToText(value), id)) << i;
    EXPECT_EQ(id, value);
    from_json(nlohmann::json(i), id);
    EXPECT_EQ(id, value);
  }
  EXPECT_EQ(ToText(GameServiceId::SysDefault), "SysDefault");
  EXPECT_FALSE(EnumFromText("dum", id)) << "names are exact";
}

}  // namespace
