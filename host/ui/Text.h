// An interface text label: the text, its font, size and style, colour, alignment and wrapping, and the
// size it would like.
//
// Headless measure (the window front end measures with the real font): each character is
// 0.5 x fontSize wide, a line is fontSize x lineSpacing x 1.2 high; wrapping breaks at blanks when a
// word would pass the rectangle's width.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/EnumNames.h"
#include "host/ui/Graphic.h"
#include "host/ui/TextLayout.h"

namespace Host {

template <class T>
class ComponentSchema;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
inline constexpr EnumNames<FontStyle, 4> FontStyleNames{{{
    {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}, {FontStyle::Italic, "Italic"},
    {FontStyle::BoldAndItalic, "BoldAndItalic"}}}};
constexpr const auto& EnumNamesOf(FontStyle) { return FontStyleNames; }
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline constexpr EnumNames<TextAnchor, 9> TextAnchorNames{{{
    {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"}}}};
constexpr const auto& EnumNamesOf(TextAnchor) { return TextAnchorNames; }
enum class HorizontalWrapMode { Wrap, Overflow };
inline constexpr EnumNames<HorizontalWrapMode, 2> HorizontalWrapModeNames{{{
    {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}}}};
constexpr const auto& EnumNamesOf(HorizontalWrapMode) { return HorizontalWrapModeNames; }
inline bool EnumFromText(std::string_view text, FontStyle& out) { return FontStyleNames.FromText(text, out); }
inline bool EnumFromText(std::string_view text, TextAnchor& out) { return TextAnchorNames.FromText(text, out); }
inline bool EnumFromText(std::string_view text, HorizontalWrapMode& out) { return HorizontalWrapModeNames.FromText(text, out); }

class Text : public Graphic {
 public:
  std::string text;
  std::string font = "Default";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1;
  // Markup in `text` (<b>, <i>, <color=#rrggbb[aa]>, <size=n>, see RichText.h) is read, not shown.
  bool richText = false;
  // The soft halo drawn behind the glyphs; alpha 0 draws none.
  Color glowColor{0, 0, 0, 0};

  // The text as shown: the markup taken out when richText is on.
  std::string DisplayedText() const;

  // The width of the widest line without wrapping, and the height of the text as wrapped to the
  // rectangle's present width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The lines as laid out in the rectangle's present width.
  std::vector<std::string> Lines() const;

  // The smallest screen size a label shrinks to when it does not fit its box (a label drawn smaller
  // than this to begin with keeps its size); past it, the text is cut short with an ellipsis.
  static constexpr int MinimumPixelSize = 12;
  // A label on a button (its own object or its parent's carries one) keeps this many canvas units
  // free at either side, so its text never runs into the button's edges (less by as much as its box
  // already stands inside them).
  static constexpr float ButtonLabelMargin = 8;
  float SideMargin() const;
  // The lines as the window draws them for that request (screen pixels, Host::TextLayout), kept
  // while the request, the text and the font's measures stay the same.
  const TextLayout::Result& LaidOut(const TextLayout::Request& request) const;

  static void Describe(ComponentSchema<Text>& s);

 private:
  struct Cached {
    std::string text;
    int pixelSize = 0, minPixelSize = 0;
    bool bold = false, wrap = false, valid = false;
    float width = 0, height = 0;
    unsigned generation = 0;
    TextLayout::Result result;
  };
  mutable Cached laidOut_;

  float CharacterWidth() const { return 0.5f * static_cast<float>(fontSize); }
  float LineHeight() const { return static_cast<float>(fontSize) * lineSpacing * 1.2f; }
};

}  // namespace Host
