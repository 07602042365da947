/*
 * Draws one frame of a world into a labelled draw list and reads that list back to find controls
 * and labels a player could not see, press or read. Run builds the list first, then Controls tests
 * interactable elements at their centre, and Labels tests text lines for split words, size and
 * overlap. Both passes read the same list, whose order is the drawing order, and append findings
 * to one shared vector. The geometry helpers before the checker work in screen pixels with y
 * growing upwards.
 */
#include "ScreenCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "host/camera/Camera.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/PointerOverInterface.h"
#include "host/input/Screen.h"
#include "host/loop/ProjectSettings.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/Renderer.h"
#include "host/sprites/TextMesh.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/TextLayout.h"
#include "host/ui/UIButton.h"
#include "host/window/SceneDrawList.h"

namespace Testing {

namespace {

using Host::Vector2;

// Climbs from the object to its root and puts each parent's name in front, so a child "Covered" of
// "HUD" gives "HUD/Covered". A null object gives an empty path.
std::string PathOf(const Host::GameObject* object) {
  std::string path;
  for (const Host::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
  return path;
}

// The sorting layer the component draws on: its canvas unit's, or a world renderer's own.
int LayerOf(const Host::Component& c) {
  // A renderer carries its own layer. Anything else takes the layer of the nearest enabled canvas
  // above it that is a sorting root; nested canvases that are not sorting roots are passed over.
  if (const auto* renderer = dynamic_cast<const Host::Renderer*>(&c)) return renderer->sortingLayerIndex();
  for (const Host::Transform* t = &c.transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject()->GetComponent<Host::Canvas>(); canvas && canvas->enabled() && canvas->IsSortingRoot())
      return canvas->sortingLayerIndex();
  return 0;
}

// Modal windows, loading screens and the debug options take the whole screen's attention: what they
// hide is not in play.
bool IsModal(int layer) { return layer >= Host::ProjectSettings::SortingLayerIndex("Modal"); }

// Graphics on the control itself or anywhere below it count as its own, so a button's caption
// never counts as covering the button. A null component belongs to no control.
bool Owns(const Host::Component& control, const Host::Component* drawn) {
  return drawn && (&drawn->transform() == &control.transform() || drawn->transform().IsChildOf(&control.transform()));
}

// The sign tells on which side of the line a-b the point lies: with a (0,0) and b (10,0), the
// point (5,3) gives 30 and (5,-3) gives -30.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The point is outside only when it lies on different sides of different edges. Triangles of
// either winding are therefore accepted, and a point exactly on an edge, which gives 0, counts as
// inside.
bool InTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

bool InClip(const Host::DrawCommand& c, Vector2 p) {
  return !c.clipped || (p.x >= c.clipMin.x && p.x <= c.clipMin.x + c.clipSize.x && p.y >= c.clipMin.y && p.y <= c.clipMin.y + c.clipSize.y);
}

struct Box {
  Vector2 min, max;
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A line's position is its top edge at the anchor, so the box hangs downwards. With anchorX 0.5,
// size 100 x 20 and position (400, 300) it spans 350..450 by 280..300.
Box LineBox(const Host::DrawCommand& c, const Host::DrawCommand::Line& line) {
  const float x = line.position.x - c.anchorX * line.size.x;
  return {{x, line.position.y - line.size.y}, {x + line.size.x, line.position.y}};
}

// Whether the command draws over the point: a triangle of it holds the point (how opaque: `alpha`), or
// one of its text lines does.
bool Covers(const Host::DrawCommand& c, Vector2 p, float& alpha) {
  if (!InClip(c, p)) return false;
  if (c.kind == Host::DrawCommand::Kind::Text) {
    // Text gives no opacity, so callers must look at the command's kind before they use alpha.
    alpha = 0;
    return std::any_of(c.lines.begin(), c.lines.end(), [&](const auto& line) { return LineBox(c, line).Contains(p); });
  }
  // Three vertices in a row form one triangle, and an incomplete group at the end is ignored.
  for (std::size_t k = 0; k + 2 < c.vertices.size(); k += 3)
    if (InTriangle(c.vertices[k].position, c.vertices[k + 1].position, c.vertices[k + 2].position, p)) {
      // The first vertex of the first triangle that holds the point stands for the whole triangle;
      // colours are not blended between corners.
      alpha = c.vertices[k].color.a;
      return true;
    }
  return false;
}

// The list must be filled before either pass runs and must not change during Labels, which keeps
// pointers into it.
struct Checker {
  Host::World& world;
  std::string where;
  int width, height;
  Host::DrawList list;
  std::vector<std::string> out;

  void Report(const Host::GameObject* object, const std::string& problem) { out.push_back(fmt::format("{}: '{}' {}", where, PathOf(object), problem)); }

  // The control's rectangle on the screen.
  Box ScreenBox(const Host::RectTransform& rect, const Host::Canvas& canvas) const {
    const auto corners = rect.GetWorldCorners();
    // The box starts inside out, so the first corner sets both its minimum and its maximum.
    Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const auto& corner : corners) {
      Vector2 p{corner.x, corner.y};
      // With no conversion camera the world corners are taken as screen pixels directly.
      if (const Host::Camera* camera = canvas.ConversionCamera()) p = camera->WorldToScreenPoint(corner).xy();
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
    return box;
  }

  // One visible command of the control is enough, and for triangles one visible vertex. A control
  // that leaves nothing visible in the frame is not judged at all.
  bool Drawn(const Host::Component& control) const {
    for (const auto& c : list) {
      if (!Owns(control, c.origin)) continue;
      if (c.kind == Host::DrawCommand::Kind::Text ? c.color.a > 0.01f
                                                  : std::any_of(c.vertices.begin(), c.vertices.end(), [](const auto& v) { return v.color.a > 0.01f; }))
        return true;
    }
    return false;
  }

  // Early returns sort out the controls that are not in play; what remains is judged by its box
  // and by the single point at its centre.
  void Control(const Host::Component& control, bool interactable) {
    const Host::GameObject* object = control.gameObject();
    if (!interactable || !object->activeInHierarchy() || Host::CanvasGroup::EffectiveAlpha(control) <= 0.01f) return;
    const auto* rect = object->GetComponent<Host::RectTransform>();
    const auto* canvas = object->GetComponentInParent<Host::Canvas>();
    if (!rect || !canvas || !canvas->isActiveAndEnabled() || !Drawn(control)) return;
    const Box box = ScreenBox(*rect, *canvas);
    if (box.max.x - box.min.x < 1 || box.max.y - box.min.y < 1) return;
    const Vector2 centre = (box.min + box.max) * 0.5f;
    // Scrolled out of its list's view: the player scrolls to it.
    if (!Host::RectMask2D::IsPointVisible(control.transform(), centre, *canvas)) return;
    // Wholly off the window: parked or slid away, not shown.
    if (box.max.x <= 0 || box.max.y <= 0 || box.min.x >= static_cast<float>(width) || box.min.y >= static_cast<float>(height)) return;
    // One pixel of slack absorbs rounding: at width 800 a right edge of 800.6 passes and 850 is
    // reported. There is no return here, so the same control can also get a finding about its
    // centre.
    if (box.min.x < -1 || box.min.y < -1 || box.max.x > static_cast<float>(width) + 1 || box.max.y > static_cast<float>(height) + 1)
      Report(object, fmt::format("reaches outside the window ({:.0f}..{:.0f} x {:.0f}..{:.0f})", box.min.x, box.max.x, box.min.y, box.max.y));
    // Under the debug options panel: the panel is the developer's, on top of everything.
    if (Host::PointerOverInterface::IsOverOverlay(centre)) return;
    const int layer = LayerOf(control);
    // What is drawn on top at its centre: its own graphics, or something else's.
    for (auto c = list.rbegin(); c != list.rend(); ++c) {
      // The list is walked backwards because the command drawn last lies on top.
      float alpha = 0;
      if (!Covers(*c, centre, alpha)) continue;
      // Reaching the control's own graphics means nothing that counts covers it, so the press test
      // below still runs.
      if (Owns(control, c->origin)) break;
      // Text and faint graphics do not hide a control; the search goes on beneath them.
      if (c->kind == Host::DrawCommand::Kind::Text || alpha < 0.3f || !c->origin) continue;
      // A modal on a higher layer takes the control out of play without a finding. Any other cover
      // is reported, even from a higher layer.
      if (IsModal(LayerOf(*c->origin)) && LayerOf(*c->origin) > layer) return;
      Report(object, fmt::format("is drawn under '{}'", PathOf(c->origin->gameObject())));
      return;
    }
    // Where a press at its centre goes.
    const Host::Graphic* top = Host::InterfaceRaycaster::RaycastTop(centre);
    // Drawing order does not settle where a press lands, so the raycaster is asked separately,
    // with the same exemption for modals.
    if (!top) {
      Report(object, "takes no press at its centre");
    } else if (!Owns(control, top)) {
      if (IsModal(LayerOf(*top)) && LayerOf(*top) > layer) return;
      Report(object, fmt::format("is pressed through '{}'", PathOf(top->gameObject())));
    }
  }

  void Controls() {
    for (const Host::UIButton* button : world.FindObjectsOfType<Host::UIButton>()) Control(*button, button->IsInteractable());
    for (const Host::Slider* slider : world.FindObjectsOfType<Host::Slider>()) Control(*slider, slider->IsInteractable());
    for (const auto& item : Host::ImmediateGui::Drawn()) {
      if (item.kind != Host::ImmediateGui::ItemKind::Button) continue;
      // These rectangles are held to the exact window, without the pixel of slack that Control
      // allows.
      if (item.rect.x < 0 || item.rect.y < 0 || item.rect.x + item.rect.width > static_cast<float>(width) ||
          item.rect.y + item.rect.height > static_cast<float>(height))
        out.push_back(fmt::format("{}: the debug option '{}' reaches outside the window", where, item.text));
    }
  }

  struct Label {
    std::size_t index;  // in the draw list
    const Host::DrawCommand* command;
  };

  // Looks strictly between the two indices: for labels at 4 and 9 it tests commands 5 to 8. A
  // sufficiently opaque triangle there covers the earlier label before the later one is drawn, so
  // the two do not clash on screen. The first index must be the lower one.
  bool HiddenBetween(std::size_t first, std::size_t last, Vector2 p) const {
    for (std::size_t i = first + 1; i < last; ++i) {
      float alpha = 0;
      if (list[i].kind == Host::DrawCommand::Kind::Triangles && Covers(list[i], p, alpha) && alpha >= 0.5f) return true;
    }
    return false;
  }

  void Labels() {
    std::vector<Label> labels;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& c = list[i];
      // Leaves out text without an origin, nearly transparent text and any command whose source
      // starts with "Glow"; none of these takes part in the checks below.
      if (c.kind != Host::DrawCommand::Kind::Text || !c.origin || c.color.a <= 0.05f || c.source.rfind("Glow", 0) == 0) continue;
      labels.push_back({i, &c});
    }
    for (std::size_t a = 0; a < labels.size(); ++a) {
      const auto& first = *labels[a].command;
      Words(first);
      // The size limit applies only to text from a Host::Text component. Text of other origins
      // still takes part in the overlap test.
      if (dynamic_cast<const Host::Text*>(first.origin) && first.fontSize < ScreenCheck::ReadableSize)
        Report(first.origin->gameObject(), fmt::format("is drawn at {} px, too small to read", first.fontSize));
      // Starting at a + 1 visits each pair once and keeps the lower draw index first, as
      // HiddenBetween needs. Commands of one component are never compared with each other.
      for (std::size_t b = a + 1; b < labels.size(); ++b)
        if (labels[b].command->origin != first.origin) Overlap(labels[a], labels[b]);
    }
  }

  // The first two lines of two labels whose glyph boxes overlap where both show.
  void Overlap(const Label& a, const Label& b) {
    const auto& first = *a.command;
    const auto& second = *b.command;
    for (const auto& l1 : first.lines)
      for (const auto& l2 : second.lines) {
        if (l1.text.empty() || l2.text.empty()) continue;
        const Box x = LineBox(first, l1), y = LineBox(second, l2);
        const Vector2 lo{std::max(x.min.x, y.min.x), std::max(x.min.y, y.min.y)}, hi{std::min(x.max.x, y.max.x), std::min(x.max.y, y.max.y)};
        // Boxes that are apart give a negative extent, and a touch of up to two pixels is
        // tolerated. Spans of 0..100 and 97..200 share 3 and go on to the next test.
        if (hi.x - lo.x <= 2 || hi.y - lo.y <= 2) continue;
        // The middle of the shared area stands for all of it in the clip and cover tests.
        const Vector2 mid = (lo + hi) * 0.5f;
        if (!InClip(first, mid) || !InClip(second, mid) || HiddenBetween(a.index, b.index, mid)) continue;
        Report(first.origin->gameObject(), fmt::format("(\"{}\") overlaps '{}' (\"{}\")", l1.text, PathOf(second.origin->gameObject()), l2.text));
        // One finding per pair of labels is enough, however many of their lines collide.
        return;
      }
  }

  // A word of the label split over two lines.
  void Words(const Host::DrawCommand& c) {
    const auto* text = dynamic_cast<const Host::Text*>(c.origin);
    if (!text || c.lines.size() < 2) return;
    const auto words = Host::TextLayout::Words(c.text);
    // Counts through the words of the whole text while the drawn lines are read in order. If
    // "Overlapping words" is drawn as "Overlap" and "ping words", the first drawn word already
    // differs from the expected one and is reported.
    std::size_t next = 0;
    for (const auto& line : c.lines)
      for (const auto& word : Host::TextLayout::Words(line.text)) {
        // A word ending in these three bytes was shortened: the bytes are dropped and the rest
        // only has to begin the expected word.
        const bool cut = word.size() >= 3 && word.compare(word.size() - 3, 3, "\xE2\x80\xA6") == 0;
        if (next < words.size() && (word == words[next] || (cut && words[next].rfind(word.substr(0, word.size() - 3), 0) == 0))) {
          ++next;
          continue;
        }
        Report(c.origin->gameObject(), fmt::format("breaks a word across lines (\"{}\")", word));
        // After a mismatch the count is out of step with the lines, so further comparisons would
        // give false findings.
        return;
      }
  }
};

}  // namespace

std::vector<std::string> ScreenCheck::Run(Host::World& world, const std::string& screen) {
  Checker checker{world, fmt::format("{} at {}x{}", screen, Host::Screen::width(), Host::Screen::height()), Host::Screen::width(),
                  Host::Screen::height(), {}, {}};
  checker.list = Host::SceneDrawList::BuildLabelled(world, checker.width, checker.height);
  checker.Controls();
  checker.Labels();
  return checker.out;
}

}  // namespace Testing
