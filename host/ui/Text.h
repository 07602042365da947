// An interface text label: the text, its font, size and style, colour, alignment and wrapping, and the
// size it would like.
//
// Headless measure (the window front end measures with the real font): each character is
// 0.5 x fontSize wide, a line is fontSize x lineSpacing x 1.2 high; wrapping breaks at blanks when a
// word would pass the rectangle's width.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Graphic.h"
#include "host/ui/RichText.h"

namespace Host {

template <class T>
class ComponentSchema;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
bool EnumFromText(std::string_view text, FontStyle& out);
bool EnumFromText(std::string_view text, TextAnchor& out);
bool EnumFromText(std::string_view text, HorizontalWrapMode& out);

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

  // The text as shown: the markup taken out when richText is on. Kept until `text` or `richText`
  // changes, so a label drawn every frame is read again only when it changed.
  const std::string& DisplayedText() const;
  // The markup's first run (its style), for a front end that draws a label in one style; none
  // without richText or without text.
  const RichTextRun* FirstRun() const;

  // The width of the widest line without wrapping, and the height of the text as wrapped to the
  // rectangle's present width.
  float preferredWidth() const;
  float preferredHeight() const;
  // The lines as laid out in the rectangle's present width.
  std::vector<std::string> Lines() const;

  static void Describe(ComponentSchema<Text>& s);

 private:
  float CharacterWidth() const { return 0.5f * static_cast<float>(fontSize); }
  float LineHeight() const { return static_cast<float>(fontSize) * lineSpacing * 1.2f; }
  // Reads `text` again when it (or richText) is not what the kept answers were made from.
  void Read() const;

  mutable bool read_ = false, readRich_ = false;
  mutable std::string readText_, shown_;
  mutable std::optional<RichTextRun> firstRun_;
};

}  // namespace Host
