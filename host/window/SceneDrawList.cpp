#include "host/window/SceneDrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "host/camera/Camera.h"
#include "host/imgui/ImmediateGui.h"
#include "host/input/Screen.h"
#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/math/Quaternion.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/VectorLine.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasOrder.h"
#include "host/ui/FontMetrics.h"
#include "host/ui/Image.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RichText.h"
#include "host/ui/Text.h"
#include "host/ui/TextLayout.h"
#include "host/window/ProceduralShapes.h"
#include "host/window/VectorLineShapes.h"

namespace Host {

namespace {

// World to screen pixels through a camera, or through the default view. The camera's placement and
// mapping are read once per frame (its world position and rotation walk the hierarchy); the
// arithmetic is the camera's own WorldToScreenPoint, step for step, so the pixels come out the same.
struct View {
  const Camera* camera = nullptr;
  int width = 0, height = 0;
  Vector3 cameraPosition;
  Quaternion toCamera;
  Camera::ScreenMapping mapping;

  void Aim(const Camera* c) {
    camera = c;
    if (!c) return;
    const Transform& t = c->transform();
    cameraPosition = t.position();
    toCamera = Quaternion::Inverse(t.rotation());
    mapping = c->Mapping();
  }
  Vector2 ToScreen(Vector3 world) const {
    if (camera) {
      const Vector3 local = toCamera * (world - cameraPosition);
      return {mapping.centre.x + local.x / mapping.halfWidth * mapping.halfPixels.x,
              mapping.centre.y + local.y / mapping.halfHeight * mapping.halfPixels.y};
    }
    const float pixelsPerUnit = static_cast<float>(height) / 10.f;
    return {width / 2.f + world.x * pixelsPerUnit, height / 2.f + world.y * pixelsPerUnit};
  }
  float PixelsPerUnit() const {
    return camera ? mapping.halfPixels.y / mapping.halfHeight : static_cast<float>(height) / 10.f;
  }
};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The selected-piece look: a pulse towards white (or the highlight colour when it has alpha).
Color Pulsed(const Renderer& r, Color c) {
  if (r.EffectiveFloat("_Selected") <= 0.5f) return c;
  const Color h = r.EffectiveColor("_HighlightColor");
  const Color target = h.a > 0 ? Color{h.r, h.g, h.b, 1} : Color::white();
  const float t = Time::time() - r.EffectiveFloat("_PulseTimeStart");
  const float k = 0.25f + 0.2f * std::sin(6.2831853f * t);
  return {c.r + (target.r - c.r) * k, c.g + (target.g - c.g) * k, c.b + (target.b - c.b) * k, c.a};
}

// The strings of the lines emptied commands held, handed to the next lines laid out: a label drawn
// every frame keeps its storage instead of allocating its lines again.
std::vector<std::string>& SpareLineTexts() {
  static std::vector<std::string> spare;
  return spare;
}

// Empties a command for the next frame, keeping the storage of its vertices and strings.
void Reuse(DrawCommand& c) {
  static const DrawCommand Fresh;
  c.kind = Fresh.kind;
  c.vertices.clear();
  c.text.clear();
  for (DrawCommand::Line& line : c.lines) SpareLineTexts().push_back(std::move(line.text));
  c.lines.clear();
  c.origin = Fresh.origin;
  c.fontSize = Fresh.fontSize;
  c.color = Fresh.color;
  c.position = Fresh.position;
  c.anchorX = Fresh.anchorX;
  c.anchorY = Fresh.anchorY;
  c.bold = Fresh.bold;
  c.boxMin = Fresh.boxMin;
  c.boxSize = Fresh.boxSize;
  c.clipped = Fresh.clipped;
  c.clipMin = Fresh.clipMin;
  c.clipSize = Fresh.clipSize;
  c.source.clear();
}

// Fills a command's lines from a layout: the block placed in the box as the alignment says (column
// 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom), `inset` kept free at either side.
void PlaceLines(DrawCommand& c, const TextLayout::Result& laid, Vector2 min, Vector2 size, int column, int row, float inset,
                Vector2 shift) {
  const float block = laid.BlockHeight();
  const float top = row == 0 ? min.y + size.y : row == 1 ? min.y + size.y / 2 + block / 2 : min.y + block;
  const float x = column == 0 ? min.x + inset : column == 1 ? min.x + size.x / 2 : min.x + size.x - inset;
  for (std::size_t i = 0; i < laid.lines.size(); ++i) {
    DrawCommand::Line& line = c.lines.emplace_back();
    if (auto& spare = SpareLineTexts(); !spare.empty()) {
      line.text = std::move(spare.back());
      spare.pop_back();
    }
    line.text.assign(laid.lines[i].text);
    line.position = Vector2{x, top - static_cast<float>(i) * laid.lineSkip} + shift;
    line.size = {laid.lines[i].width, laid.lineHeight};
  }
  c.anchorX = column * 0.5f;
  c.anchorY = 1;
  c.position = c.lines.empty() ? Vector2{x, top} + shift : c.lines.front().position;
}

// The label of a command, built only when labels are asked for.
void Label(DrawCommand& c, bool labels, const char* kind, const std::string& name) {
  if (!labels) return;
  c.source = kind;
  c.source += " '";
  c.source += name;
  c.source += '\'';
}

// Where a frame's commands go: the list's next reused command each time.
struct Sink {
  DrawList& list;
  std::size_t& used;
  std::vector<ProceduralShapes::WorldVertex>& shape;
  bool labels;
  DrawList* spare = nullptr;  // commands an earlier, longer frame left over, storage and all
  DrawCommand& Next() {
    if (used == list.size()) {
      if (spare && !spare->empty()) {
        list.push_back(std::move(spare->back()));
        spare->pop_back();
      } else {
        list.emplace_back();
      }
    }
    DrawCommand& c = list[used++];
    Reuse(c);
    return c;
  }
  // Takes back the command Next handed out last (it drew nothing).
  void Drop() { --used; }
};

float DepthOf(const GameObject& object) {
  if (const auto* iso = object.GetComponent<IsoTransform>()) return IsoProjection::Depth(iso->position);
  return object.transform().position().z;
}

void Emit(DrawCommand& command, const View& view, const std::vector<ProceduralShapes::WorldVertex>& world) {
  command.vertices.reserve(world.size());
  for (const auto& v : world) command.vertices.push_back({view.ToScreen(v.world), v.color});
}

// Two triangles over a screen rectangle, into the command's reused vertex storage.
void Quad(DrawCommand& c, Vector2 min, Vector2 max, Color color) {
  c.vertices.clear();
  c.vertices.insert(c.vertices.end(),
                    {{min, color}, {{max.x, min.y}, color}, {max, color}, {min, color}, {max, color}, {{min.x, max.y}, color}});
}

bool SpriteCommand(const Sprite& sprite, const View& view, Sink& sink, DrawCommand& out) {
  const SpriteFrame* frame = sprite.CurrentSprite();
  if (!frame) return false;
  const Color color = Pulsed(sprite, Multiply(sprite.color, frame->color));
  if (color.a <= 0) return false;
  const GameObject& object = *sprite.gameObject();
  const auto* iso = object.GetComponent<IsoTransform>();
  const Vector3 world = object.transform().position();
  const Vector3 isoOrigin = iso ? iso->position : IsoProjection::WorldToIso(world);
  const Vector2 size = sprite.WorldSize();
  const Vector3 lossy = object.transform().lossyScale();
  const Vector3 scale{sprite.scale.x * lossy.x, sprite.scale.y * lossy.y, sprite.scale.z * lossy.z};
  Label(out, sink.labels, "Sprite", object.name);
  sink.shape.clear();
  ProceduralShapes::Build(*frame, color, world, size, isoOrigin, scale, sprite.FlipX(), sprite.FlipY(), sink.shape);
  Emit(out, view, sink.shape);
  return !out.vertices.empty();
}

bool MeshCommand(const MeshRenderer& renderer, const View& view, Sink& sink, DrawCommand& out) {
  const auto* filter = renderer.gameObject()->GetComponent<MeshFilter>();
  if (!filter || !filter->mesh) return false;
  const Mesh& mesh = *filter->mesh;
  const Transform& t = renderer.gameObject()->transform();
  const Vector3 position = t.position(), scale = t.lossyScale();
  const Quaternion rotation = t.rotation();
  const Color tint = Pulsed(renderer, renderer.EffectiveColor("_Color"));
  std::vector<ProceduralShapes::WorldVertex>& world = sink.shape;
  world.clear();
  for (std::size_t k = 0; k + 2 < mesh.triangles.size(); k += 3)
    for (std::size_t j = 0; j < 3; ++j) {
      const int index = mesh.triangles[k + j];
      if (index < 0 || index >= mesh.vertexCount()) return false;
      const Vector3 local = Vector3::Scale(mesh.vertices[static_cast<std::size_t>(index)], scale);
      const Color c = mesh.colors.size() == mesh.vertices.size() ? mesh.colors[static_cast<std::size_t>(index)] : Color::white();
      world.push_back({position + rotation * local, Multiply(c, tint)});
    }
  Label(out, sink.labels, "Mesh", renderer.gameObject()->name);
  Emit(out, view, world);
  return !out.vertices.empty();
}

struct LabelStyle {
  const std::string& text;
  int size;
  bool bold;
  Color color;
};

void ApplyFirstRun(const RichTextRun* run, LabelStyle& style) {
  if (!run) return;
  const RichTextRun& first = *run;
  style.bold = style.bold || first.bold;
  if (first.size) style.size = *first.size;
  if (first.color) style.color = Color(first.color->r, first.color->g, first.color->b, first.color->a * style.color.a);
}

bool TextMeshCommand(const TextMesh& mesh, const View& view, Sink& sink, DrawCommand& out) {
  if (mesh.text.empty() || mesh.color.a <= 0) return false;
  out.kind = DrawCommand::Kind::Text;
  out.text = mesh.text;
  out.color = Pulsed(mesh, mesh.color);
  // A text mesh of scale 1 is a quarter of a world unit high.
  out.fontSize = std::max(6, static_cast<int>(std::lround(0.25f * std::fabs(mesh.scale.y) * view.PixelsPerUnit())));
  out.position = view.ToScreen(mesh.gameObject()->transform().position());
  out.anchorX = 0.5f;
  out.anchorY = 0.5f;
  out.origin = &mesh;
  // One line round its point, measured, so checks know the glyphs' box.
  const FontMetrics::LineSize measured = FontMetrics::Measure(out.text, out.fontSize, false);
  out.lines.push_back({out.text, {out.position.x, out.position.y + measured.height / 2}, {measured.width, measured.height}});
  Label(out, sink.labels, "TextMesh", mesh.gameObject()->name);
  return true;
}

// A vector line goes through its own camera when that is not the frame's.
bool VectorLineCommand(const VectorLine& line, const View& view, Sink& sink, DrawCommand& out) {
  if (!line.drawn) return false;
  View own = view;
  if (const Camera* camera = line.DrawingCamera(); camera && camera != view.camera) own.Aim(camera);
  VectorLineShapes::Build(line, [&](Vector3 p) { return own.ToScreen(p); }, out.vertices);
  Label(out, sink.labels, "VectorLine", line.gameObject()->name);
  return !out.vertices.empty();
}

// Screen rectangle (min corner, size) of an interface element whose local rectangle is `local`.
void ScreenRect(const RectTransform& rect, const Rect& local, const Canvas& canvas, const View& view, Vector2& min, Vector2& size) {
  const auto corners = rect.WorldMinMaxCorners(local);
  Vector2 a{corners[0].x, corners[0].y}, b{corners[1].x, corners[1].y};
  if (canvas.renderMode != RenderMode::ScreenSpaceOverlay) {
    a = view.ToScreen(corners[0]);
    b = view.ToScreen(corners[1]);
  }
  min = {std::min(a.x, b.x), std::min(a.y, b.y)};
  size = {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The flat frame an interface image names, or none (no sprite, an unknown one, or an iso shape,
// which has no meaning on a screen rectangle): then it is a plain rectangle in its colour.
const SpriteFrame* InterfaceFrame(const Image& image) {
  if (!image.HasSprite()) return nullptr;
  const auto collection = SpriteCollection::Load(image.spriteCollection);
  if (!collection) return nullptr;
  const SpriteFrame* frame = collection->Frame(collection->GetSpriteIdByName(image.sprite));
  return frame && !ProceduralShapes::IsIso(frame->shape) ? frame : nullptr;
}

// The screen rectangle interface commands are clipped to; none while no mask is above.
struct Clip {
  bool on = false;
  Vector2 min, size;
};

Clip Intersect(const Clip& clip, Vector2 min, Vector2 size) {
  if (!clip.on) return {true, min, size};
  const Vector2 lo{std::max(clip.min.x, min.x), std::max(clip.min.y, min.y)};
  const Vector2 hi{std::min(clip.min.x + clip.size.x, min.x + size.x), std::min(clip.min.y + clip.size.y, min.y + size.y)};
  return {true, lo, {std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)}};
}

// What an element takes from the elements above it, worked out once on the way down: the mask's
// clip, its parent's rectangle and its parent's group alpha (the canvas's root asks for its own).
struct Above {
  Clip clip;
  bool root = true;
  Rect parentRect;  // empty when the parent has no rectangle
  float alpha = 1;
};

void InterfaceCommands(const Canvas& canvas, const Transform& node, const View& view, Sink& sink, Above above = {}) {
  const GameObject& object = *node.gameObject();
  if (!object.activeInHierarchy()) return;
  const std::size_t first = sink.used;
  Clip& clip = above.clip;
  const float alpha = above.root ? CanvasGroup::EffectiveAlpha(canvas) : CanvasGroup::AlphaBelow(object, above.alpha);
  Rect local;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    local = above.root ? rect->rect() : rect->RectWithin(above.parentRect);
    // The screen rectangle is worked out once, and only for what needs it.
    Vector2 min, size;
    bool placed = false;
    const auto place = [&] {
      if (!placed) ScreenRect(*rect, local, canvas, view, min, size);
      placed = true;
    };
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
      place();
      clip = Intersect(clip, min, size);
    }
    const auto* image = object.GetComponent<Image>();
    const auto* text = object.GetComponent<Text>();
    const bool drawsImage = image && image->enabled();
    const bool drawsText = text && text->enabled() && !text->text.empty();
    if (drawsImage) {
      place();
      const SpriteFrame* frame = InterfaceFrame(*image);
      Color c = frame ? Multiply(image->color, frame->color) : image->color;
      c.a *= alpha;
      if (c.a > 0 && size.x > 0 && size.y > 0) {
        DrawCommand& command = sink.Next();
        Label(command, sink.labels, "Image", object.name);
        command.origin = image;
        if (frame) {
          // Flat shapes fill the rectangle; screen pixels stand in for the world here.
          const Vector2 centre = min + size * 0.5f;
          sink.shape.clear();
          ProceduralShapes::Build(*frame, c, {centre.x, centre.y, 0}, size, {}, Vector3::one(), false, false, sink.shape);
          command.vertices.reserve(sink.shape.size());
          for (const auto& v : sink.shape) command.vertices.push_back({{v.world.x, v.world.y}, v.color});
        } else {
          Quad(command, min, min + size, c);
        }
      }
    }
    if (drawsText) {
      place();
      // A rich label draws its shown text in the style of its first run (the front end lays out one
      // style per label); the glow is the same text in the glow colour, spread a little behind it.
      LabelStyle style{text->DisplayedText(), text->fontSize,
                       text->fontStyle == FontStyle::Bold || text->fontStyle == FontStyle::BoldAndItalic, text->color};
      if (text->richText) ApplyFirstRun(text->FirstRun(), style);
      // Sizes are canvas units: a scaled canvas draws its texts scaled with it, but a small window
      // never makes a label smaller than the readable floor (unless it was authored smaller still).
      const float scale = canvas.scaleFactor();
      if (scale != 1)
        style.size = std::max({1, std::min(style.size, Text::MinimumPixelSize),
                               static_cast<int>(std::lround(static_cast<float>(style.size) * scale))});
      const int a = static_cast<int>(text->alignment);
      // The label keeps its side margin (a button's) in screen pixels, and shrinks to fit its box no
      // smaller than the floor (or its own size, when that is smaller still).
      const float inset = text->SideMargin() * scale;
      TextLayout::Request request;
      request.text = style.text;
      request.pixelSize = style.size;
      request.bold = style.bold;
      request.wrap = text->horizontalOverflow == HorizontalWrapMode::Wrap;
      request.width = size.x > 2 * inset ? size.x - 2 * inset : size.x;
      request.height = size.y;
      request.minPixelSize = Text::MinimumPixelSize;
      const TextLayout::Result& laid = text->LaidOut(request);
      const auto emit = [&](Color color, Vector2 shift, const char* what) {
        DrawCommand& command = sink.Next();
        command.kind = DrawCommand::Kind::Text;
        Label(command, sink.labels, what, object.name);
        command.text = style.text;
        command.fontSize = laid.pixelSize;
        command.bold = style.bold;
        command.color = color;
        command.color.a *= alpha;
        command.origin = text;
        PlaceLines(command, laid, min, size, a % 3, a / 3, inset, shift);
        command.boxMin = min + shift;
        if (command.color.a <= 0) sink.Drop();
      };
      if (text->glowColor.a > 0 && !style.text.empty())
        for (const Vector2 shift : {Vector2{-2, 0}, Vector2{2, 0}, Vector2{0, -2}, Vector2{0, 2}}) emit(text->glowColor, shift * scale, "Glow");
      if (!style.text.empty()) emit(style.color, {0, 0}, "Text");
    }
  }
  if (clip.on)
    for (std::size_t i = first; i < sink.used; ++i) {
      sink.list[i].clipped = true;
      sink.list[i].clipMin = clip.min;
      sink.list[i].clipSize = clip.size;
    }
  const Above below{clip, false, local, alpha};
  for (const Transform* child : node.children())
    if (!CanvasOrder::IsOwnUnit(*child)) InterfaceCommands(canvas, *child, view, sink, below);
}

// The developer panel's last pass, over everything. Its rectangles are laid out from the top left,
// y down (as immediate-mode panels are written); items inside a scroll view are relative to it.
void ImmediateGuiCommands(int screenHeight, Sink& sink, std::vector<Vector2>& origins) {
  origins.assign(1, Vector2{0, 0});
  for (const auto& item : ImmediateGui::Drawn()) {
    const Vector2 o = origins.back();
    const float left = o.x + item.rect.x, top = o.y + item.rect.y;
    const Vector2 min{left, static_cast<float>(screenHeight) - top - item.rect.height};
    const Vector2 max{left + item.rect.width, static_cast<float>(screenHeight) - top};
    switch (item.kind) {
      case ImmediateGui::ItemKind::BeginScrollView:
        origins.push_back({left, top});
        continue;
      case ImmediateGui::ItemKind::EndScrollView:
        if (origins.size() > 1) origins.pop_back();
        continue;
      case ImmediateGui::ItemKind::Box:
      case ImmediateGui::ItemKind::Button: {
        DrawCommand& back = sink.Next();
        Label(back, sink.labels, "Gui", item.text);
        const Color fill = item.kind == ImmediateGui::ItemKind::Box ? Color{0.1f, 0.1f, 0.12f, 0.75f}
                                                                   : Color{item.color.r * 0.35f, item.color.g * 0.35f, item.color.b * 0.4f, 0.9f};
        Quad(back, min, max, fill);
        break;
      }
      case ImmediateGui::ItemKind::Label:
        break;
    }
    if (item.text.empty()) continue;
    DrawCommand& text = sink.Next();
    text.kind = DrawCommand::Kind::Text;
    Label(text, sink.labels, "Gui", item.text);
    text.text = item.text;
    text.fontSize = 13;
    text.color = item.kind == ImmediateGui::ItemKind::Label ? item.color : Color::white();
    const bool centred = item.kind == ImmediateGui::ItemKind::Button;
    text.anchorX = centred ? 0.5f : 0.f;
    text.anchorY = centred ? 0.5f : 1.f;
    text.position = centred ? Vector2{(min.x + max.x) / 2, (min.y + max.y) / 2} : Vector2{min.x + 2, max.y - 1};
  }
}

}  // namespace

const DrawList& SceneDrawList::Build(World& world, int screenWidth, int screenHeight) {
  // Building the list moves nothing: each transform's world values are checked once for the frame.
  const Transform::ReadOnlyPass pass;
  View view;
  view.width = screenWidth;
  view.height = screenHeight;
  const Camera* camera = Camera::main();
  if (!camera)
    for (const Camera* c : world.FindObjectsOfType<Camera>())
      if (c->enabled()) {
        camera = c;
        break;
      }
  view.Aim(camera);

  // World renderers go into built_ in the order found, then move into out_ sorted (a swap: the
  // vertex storage stays in the lists).
  items_.clear();
  std::size_t built = 0;
  Sink worldSink{built_, built, shape_, labels};
  // The renderers found stay the answer while the world's objects and components stay as they were.
  if (renderersWorld_ != world.Serial() || renderersStamp_ != world.ChangeStamp()) {
    world.FindObjectsOfType(renderers_);
    renderersWorld_ = world.Serial();
    renderersStamp_ = world.ChangeStamp();
  }
  for (Renderer* renderer : renderers_) {
    if (!renderer->isVisible()) continue;
    DrawCommand& command = worldSink.Next();
    bool drawn = false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(renderer)) drawn = SpriteCommand(*sprite, view, worldSink, command);
    else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) drawn = MeshCommand(*mesh, view, worldSink, command);
    else if (const auto* text = dynamic_cast<const TextMesh*>(renderer)) drawn = TextMeshCommand(*text, view, worldSink, command);
    else if (const auto* line = dynamic_cast<const VectorLine*>(renderer)) drawn = VectorLineCommand(*line, view, worldSink, command);
    if (!drawn) {
      worldSink.Drop();
      continue;
    }
    command.origin = renderer;
    Item& item = items_.emplace_back();
    item.layer = renderer->sortingLayerIndex();
    item.order = renderer->sortingOrder;
    item.depth = DepthOf(*renderer->gameObject());
    item.sequence = items_.size() - 1;
  }
  sorted_.resize(items_.size());
  for (std::size_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
  // The sequence breaks every tie, so this order is total and needs no stable sort.
  std::sort(sorted_.begin(), sorted_.end(), [&](std::size_t ia, std::size_t ib) {
    const Item& a = items_[ia];
    const Item& b = items_[ib];
    return std::tuple(a.layer, a.order, -a.depth, a.sequence) < std::tuple(b.layer, b.order, -b.depth, b.sequence);
  });
  // The canvases go in among the world's renderers by layer and order (after the renderers of the
  // same layer and order), so one table orders the board, the HUD, the dialogs and the loading screens.
  CanvasOrder::Collect(world, foundCanvases_, canvases_);
  used_ = 0;
  Sink sink{out_, used_, shape_, labels, &spare_};
  // Each canvas's layer looked up once, not once per renderer it is weighed against.
  canvasLayers_.clear();
  for (const Canvas* canvas : canvases_) canvasLayers_.push_back(canvas->sortingLayerIndex());
  std::size_t nextCanvas = 0;
  const auto canvasesBefore = [&](int layer, int order) {
    for (; nextCanvas < canvases_.size(); ++nextCanvas) {
      const Canvas& canvas = *canvases_[nextCanvas];
      if (!CanvasOrder::DrawsBefore(canvasLayers_[nextCanvas], canvas.sortingOrder, layer, order)) break;
      InterfaceCommands(canvas, canvas.gameObject()->transform(), view, sink);
    }
  };
  for (const std::size_t index : sorted_) {
    canvasesBefore(items_[index].layer, items_[index].order);
    std::swap(sink.Next(), built_[index]);
  }
  canvasesBefore(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
  ImmediateGuiCommands(screenHeight, sink, guiOrigins_);
  // Commands past this frame's count wait in spare_ for a frame that draws more.
  while (out_.size() > used_) {
    spare_.push_back(std::move(out_.back()));
    out_.pop_back();
  }
  return out_;
}

DrawList SceneDrawList::BuildLabelled(World& world, int screenWidth, int screenHeight) {
  SceneDrawList list;
  list.labels = true;
  list.Build(world, screenWidth, screenHeight);
  return std::move(list.out_);
}

}  // namespace Host
