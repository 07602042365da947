// The bundled stage drawn into an offscreen window: a line of the right puppet with a left puppet
// beside it. The speaker is drawn in its own colours, the other greyed (0.75), the right nameplate
// shows the speaker's name and the line stands on the panel. Answers are drawn on their buttons,
// above the panel and in the speech bubble.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "dialogue/DialogueUIType.h"
#include "dialogue/ResponseMenuControls.h"
#include "host/dialogue/DialogueDatabase.h"
#include "hud/PuzzleSpeechBubble.h"
#include "host/ui/RectTransform.h"
#include "host/window/PngImage.h"
#include "host/window/SceneDrawList.h"
#include "host/window/Window.h"
#include "support/OffscreenScreenshot.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

// SDL's video and font libraries keep a few blocks from helper threads until the process ends; the
// leak checker cannot tell them from ours there, so this executable runs without it.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

using namespace Velmora::Dialogue;

bool Near(Host::Color a, Host::Color b, float tolerance = 0.04f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}
std::string Text(Host::Color c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }
Host::Color Hex(int rgb, float tint = 1) {
  return {tint * ((rgb >> 16) & 255) / 255.f, tint * ((rgb >> 8) & 255) / 255.f, tint * (rgb & 255) / 255.f, 1};
}

class DialogueScreenshot : public Testing::DialogueStageFixture {
 protected:
  std::optional<Host::PngImage> Shoot() { return window.Shoot(*world, 3, 10); }
  // The screen pixel inside a graphic's rectangle, `inset` pixels from its top-left corner (the
  // bodies' lower halves stand behind the panel, the plates' middles under their names).
  static Host::Color Inside(const Host::PngImage& image, const Host::Component& graphic, float inset) {
    // Left and top over all corners: a mirrored rectangle swaps its left and right corners.
    float left = 1e9f, top = -1e9f;
    for (const auto& corner : graphic.GetComponent<Host::RectTransform>()->GetWorldCorners()) {
      left = std::min(left, corner.x);
      top = std::max(top, corner.y);
    }
    return image.Pixel(static_cast<int>(std::lround(left + inset)), static_cast<int>(std::lround(top - inset)));
  }

  // The labels drawn whole, at a readable size, in their buttons' colours.
  static std::vector<std::string> DrawnLabels(Host::World& world) {
    std::vector<std::string> out;
    for (const auto& command : Host::SceneDrawList::BuildLabelled(world, 1280, 720))
      if (command.source == "Text 'Label'" && !command.text.empty() && command.fontSize >= 18 && command.color.a > 0.99f)
        out.push_back(command.text);
    return out;
  }

  Testing::OffscreenScreenshot window;
};

TEST_F(DialogueScreenshot, SpeakerInItsColoursTheOtherGreyTheRightNameplateAndTheLine) {
  ASSERT_TRUE(Runtime().StartConversation("Stage"));
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  puppets->SetActorSlot(Actor("Torvesa"), DialogueSlot::RightPrimary);
  ui->OnContinue();
  ui->OnContinue();  // Torvesa's line
  Frames(120);       // slid in and typed out
  const auto image = Shoot();
  ASSERT_TRUE(image.has_value()) << "the offscreen window saved no frame";

  const auto body = [&](const char* actor) {
    return puppets->GetPuppet(Actor(actor)) ? dynamic_cast<Puppet*>(puppets->GetPuppet(Actor(actor)))->poseSprites.front().Get() : nullptr;
  };
  ASSERT_NE(body("Torvesa"), nullptr);
  const Host::Color speaker = Inside(*image, *body("Torvesa"), 20);
  const Host::Color other = Inside(*image, *body("Nalweh"), 20);
  EXPECT_TRUE(Near(speaker, Hex(0x7A4E2D))) << Text(speaker);
  EXPECT_TRUE(Near(other, Hex(0x2F5D62, 0.75f))) << Text(other);
  const Host::Color plate = Inside(*image, *ui->subtitleRightNameplateBackground.Get(), 6);
  EXPECT_TRUE(Near(plate, Hex(0x3A3026))) << Text(plate);
  EXPECT_FALSE(ui->subtitleLeftNameplateBackground->gameObject()->activeInHierarchy());

  // The texts drawn: the speaker's name on the right plate and the whole line.
  const Host::DrawList list = Host::SceneDrawList::BuildLabelled(*world, 1280, 720);
  bool name = false, line = false;
  for (const auto& command : list) {
    name |= command.source == "Text 'Right Nameplate'" && command.text == "Torvesa" && command.color.a > 0.99f;
    line |= command.source == "Text 'Line'" && command.text == "Torvesa answers." && command.fontSize >= 24;
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(line);
}

TEST_F(DialogueScreenshot, AnswersStandOnTheirButtonsAboveThePanel) {
  ASSERT_TRUE(Runtime().StartConversation("Question"));
  Frames(60);
  ui->OnContinueButtonClicked();
  Frame();
  ASSERT_TRUE(Shoot().has_value()) << "the offscreen window saved no frame";
  EXPECT_EQ(DrawnLabels(*world), (std::vector<std::string>{"Left.", "Right."}));
  // The first answer's button lies above the panel's top edge and inside the screen.
  const auto corners = ui->responseMenu->Buttons()[0]->GetComponent<Host::RectTransform>()->GetWorldCorners();
  const auto panel = ui->npcSubtitlePanel->GetWorldCorners();
  EXPECT_GT(corners[0].y, panel[1].y);
  EXPECT_LT(corners[1].y, 720);
}

TEST_F(DialogueScreenshot, AnswersStandInTheSpeechBubble) {
  Runtime().AddDatabase(Host::DialogueDatabase::Load("Dialogue/Bubbles"));
  world->LoadSceneAsync("BubbleActors", Host::LoadSceneMode::Additive);
  Frame();
  Bus::Command<ISetActiveDialogueUI, DialogueUIType>(DialogueUIType::SpeechBubble);
  ASSERT_TRUE(Runtime().StartConversation("Bubble Question"));
  Frame();
  stage->GetComponentInChildren<Velmora::UI::PuzzleSpeechBubble>(true)->continueButton->Press();
  Frame();
  ASSERT_TRUE(Shoot().has_value()) << "the offscreen window saved no frame";
  EXPECT_EQ(DrawnLabels(*world), (std::vector<std::string>{"Red.", "Blue."}));
}

}  // namespace
