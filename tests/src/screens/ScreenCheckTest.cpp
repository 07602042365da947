// The screen check itself, on small made-up screens: each kind of finding shows when it should, and a
// clean screen gives none (a check that never fires would pass every screen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenCheck.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "support/WorldFixture.h"

namespace {

using Host::Vector2;

class ScreenCheckTest : public Testing::WorldFixture {
 protected:
  ScreenCheckTest() {
    // The project's table of layers comes with the game's assets.
    Host::Resources::AddRoot(VELMORA_ASSETS_DIR, true);
    Host::Screen::SetSize(800, 600);
  }

  Host::GameObject* Canvas(const char* name, const char* layer) {
    auto* object = world->CreateObject(name);
    EXPECT_TRUE(object->AddComponent<Host::Canvas>()->SetSortingLayer(layer)) << layer;
    return object;
  }
  Host::GameObject* Element(Host::GameObject* parent, const char* name, Vector2 size, Vector2 at) {
    auto* object = world->CreateObject(name, &parent->transform());
    auto* rect = object->AddComponent<Host::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return object;
  }
  Host::GameObject* Button(Host::GameObject* parent, const char* name, Vector2 at) {
    auto* object = Element(parent, name, {120, 40}, at);
    object->AddComponent<Host::Image>();
    object->AddComponent<Host::UIButton>();
    return object;
  }
  Host::Text* Label(Host::GameObject* parent, const char* name, const char* text, Vector2 at) {
    auto* label = Element(parent, name, {300, 30}, at)->AddComponent<Host::Text>();
    label->text = text;
    label->fontSize = 16;
    return label;
  }
  std::vector<std::string> Run() {
    Frame();
    return Testing::ScreenCheck::Run(*world, "test");
  }
  static bool Has(const std::vector<std::string>& findings, const std::string& fragment) {
    for (const auto& f : findings)
      if (f.find(fragment) != std::string::npos) return true;
    return false;
  }
  static std::string All(const std::vector<std::string>& findings) {
    std::string all;
    for (const auto& f : findings) all += f + "\n";
    return all;
  }
};

TEST_F(ScreenCheckTest, ACleanScreenHasNoFindings) {
  auto* hud = Canvas("HUD", "HUD");
  Button(hud, "Menu", {-300, 250});
  Label(hud, "Title", "A clean screen", {0, 0});
  const auto findings = Run();
  EXPECT_TRUE(findings.empty()) << All(findings);
}

TEST_F(ScreenCheckTest, EachFaultIsFoundAndNamed) {
  auto* hud = Canvas("HUD", "HUD");
  auto* dialogue = Canvas("Dialogue", "Dialogue");
  // A button under an opaque panel of a higher layer (not a modal one, so it is still in play).
  Button(hud, "Covered", {0, 200});
  Element(dialogue, "Panel", {400, 100}, {0, 200})->AddComponent<Host::Image>();
  // A button half out of the window.
  Button(hud, "Half Out", {390, -100});
  // Two labels over one another, and one too small to read.
  Label(hud, "First", "Overlapping words", {0, -200});
  Label(hud, "Second", "Overlapping words", {0, -205});
  Label(hud, "Tiny", "small print", {0, 100})->fontSize = 9;
  const auto findings = Run();
  EXPECT_TRUE(Has(findings, "'HUD/Covered' is drawn under 'Dialogue/Panel'")) << All(findings);
  EXPECT_TRUE(Has(findings, "'HUD/Half Out' reaches outside the window")) << All(findings);
  EXPECT_TRUE(Has(findings, "'HUD/First' (\"Overlapping words\") overlaps 'HUD/Second'")) << All(findings);
  EXPECT_TRUE(Has(findings, "'HUD/Tiny' is drawn at 9 px, too small to read")) << All(findings);
  for (const auto& f : findings) EXPECT_EQ(f.rfind("test at 800x600: ", 0), 0u) << f;
}

TEST_F(ScreenCheckTest, WhatAModalWindowHidesIsNotInPlay) {
  auto* hud = Canvas("HUD", "HUD");
  auto* modal = Canvas("Settings", "Modal");
  Button(hud, "Menu", {0, 0});
  Element(modal, "Dimmer", {800, 600}, {0, 0})->AddComponent<Host::Image>();
  Button(modal, "Close", {0, -100});
  const auto findings = Run();
  EXPECT_TRUE(findings.empty()) << All(findings);
}

}  // namespace
