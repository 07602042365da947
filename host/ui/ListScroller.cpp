/*
 * Keeps a size and a start position for each entry, and from these and the scroll position works
 * out which entries need a cell view. ReloadData fills the tables from the data source; Layout
 * then clamps the position, places the content, recycles views that left the range and asks the
 * source for the missing ones. The source normally answers through GetCellView, which takes a view
 * from the pool before copying the template. Dragging, jumping and a resized viewport all end in
 * Layout, so the active list, the pool and the content's place change together.
 */
#include "host/ui/ListScroller.h"

#include <algorithm>

#include "host/core/Log.h"
#include "host/input/Input.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/IListScrollerDataSource.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/ListScrollerCellView.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Host {

void ListScroller::Describe(ComponentSchema<ListScroller>& s) {
  s.Field("scrollDirection", &ListScroller::scrollDirection);
  s.Field("content", &ListScroller::content);
  s.Field("spacing", &ListScroller::spacing);
  s.Field("paddingStart", &ListScroller::paddingStart);
  s.Field("paddingEnd", &ListScroller::paddingEnd);
  s.Field("lookAhead", &ListScroller::lookAhead);
  s.Field("draggable", &ListScroller::draggable);
  s.Field("dataSource", &ListScroller::dataSource);
}

// ---- data source and cell views ----

IListScrollerDataSource* ListScroller::DataSource() const {
  // For a component source the handle is checked before the raw pointer is returned, because that
  // pointer dangles once the component is destroyed. A source set in code hides the authored one
  // even when it is null or gone.
  if (hasCodeSource_) return codeSourceIsComponent_ && codeSourceOwner_.IsEmpty() ? nullptr : codeSource_;
  return dynamic_cast<IListScrollerDataSource*>(dataSource.Get());
}

void ListScroller::SetDataSource(IListScrollerDataSource* source) {
  // A source set in code replaces the authored one, also when it is none.
  dataSource.Reset();
  codeSource_ = source;
  hasCodeSource_ = true;
  // The cast finds out whether the source is also a component, whose lifetime a handle can follow.
  // A null source gives a null component, which leaves the list without a source.
  auto* component = dynamic_cast<Component*>(source);
  codeSourceIsComponent_ = component != nullptr;
  codeSourceOwner_ = component ? Handle<Component>(component) : Handle<Component>();
}

ListScrollerCellView* ListScroller::GetCellView(ListScrollerCellView* cellTemplate) {
  if (!cellTemplate) {
    Log::ErrorFormat("ListScroller '{0}': no cell template to copy a cell view from.", gameObject()->name);
    return nullptr;
  }
  // Views destroyed while pooled are dropped first, so the loop below can dereference each handle
  // without a test.
  std::erase_if(pool_, [](const Handle<ListScrollerCellView>& h) { return h.IsEmpty(); });
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    ListScrollerCellView* view = it->Get();
    if (view->Template() != cellTemplate) continue;
    // Erasing invalidates the iterator, which is harmless only because the function returns
    // without continuing the loop.
    pool_.erase(it);
    view->gameObject()->SetActive(true);
    return view;
  }
  RectTransform* into = EnsureContent();
  GameObject* copy = gameObject()->world().Instantiate(cellTemplate->gameObject(), into ? &into->transform() : nullptr);
  if (!copy) return nullptr;
  auto* view = copy->GetComponent<ListScrollerCellView>();
  if (!view) {  // the view's type could not be copied (Instantiate logged it)
    gameObject()->world().DestroyImmediate(copy);
    return nullptr;
  }
  // The pool search compares this handle, so a view can only be reused for the template it was
  // copied from.
  view->template_ = Handle<ListScrollerCellView>(cellTemplate);
  made_.push_back(Handle<ListScrollerCellView>(view));
  copy->SetActive(true);
  return view;
}

int ListScroller::CellViewCount() const {
  return static_cast<int>(std::count_if(made_.begin(), made_.end(), [](const auto& h) { return !h.IsEmpty(); }));
}

std::vector<ListScrollerCellView*> ListScroller::ActiveCellViews() const {
  std::vector<ListScrollerCellView*> out;
  for (const auto& cell : active_)
    if (auto* view = cell.view.Get()) out.push_back(view);
  return out;
}

ListScrollerCellView* ListScroller::GetCellViewAtDataIndex(int dataIndex) const {
  for (const auto& cell : active_)
    if (cell.dataIndex == dataIndex) return cell.view.Get();
  return nullptr;
}

// ---- data ----

void ListScroller::ReloadData(float scrollPositionFactor) {
  // All views go back to the pool, even those whose entries stay in range, so the layout below
  // asks the source to fill each of them again.
  RecycleAll();
  sizes_.clear();
  positions_.clear();
  IListScrollerDataSource* source = DataSource();
  // No source, or a negative count, gives an empty list.
  const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  float at = paddingStart;
  for (int i = 0; i < count; ++i) {
    const float size = std::max(0.f, source->GetCellViewSize(*this, i));
    positions_.push_back(at);
    sizes_.push_back(size);
    at += size + spacing;
  }
  reloaded_ = true;
  // The scroll range depends on the new sizes, so the fraction can be applied only after the
  // tables are filled.
  scrollPosition_ = std::clamp(scrollPositionFactor, 0.f, 1.f) * ScrollSize();
  Layout();
}

void ListScroller::RefreshActiveCellViews() {
  Layout();
  for (auto* view : ActiveCellViews()) view->RefreshCellView();
}

// ---- geometry ----

RectTransform* ListScroller::Viewport() const { return GetComponent<RectTransform>(); }

float ListScroller::ViewportSize() const {
  const RectTransform* viewport = Viewport();
  if (!viewport) return 0;
  const Vector2 size = viewport->size();
  return IsVertical() ? size.y : size.x;
}

// No spacing follows the last cell. With paddingStart 10, spacing 5, sizes 100 and 50 and
// paddingEnd 20, the cells start at 10 and 115 and the content is 115 + 50 + 20 = 185 long.
float ListScroller::ContentSize() const {
  if (sizes_.empty()) return paddingStart + paddingEnd;
  return positions_.back() + sizes_.back() + paddingEnd;
}

float ListScroller::ScrollSize() const { return std::max(0.f, ContentSize() - ViewportSize()); }

float ListScroller::NormalizedScrollPosition() const {
  // When everything fits the range is 0, and dividing by it would give no usable fraction.
  const float range = ScrollSize();
  return range > 0 ? scrollPosition_ / range : 0;
}

float ListScroller::CellSize(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  return sizes_[static_cast<std::size_t>(dataIndex)];
}

float ListScroller::CellPosition(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  return positions_[static_cast<std::size_t>(dataIndex)];
}

void ListScroller::RangeOverlapping(float from, float to, int& first, int& last) const {
  first = 0;
  last = -1;
  bool found = false;
  // A plain scan: negative spacing may overlap cells, so their ends need not rise in order.
  for (int i = 0; i < NumberOfCells(); ++i) {
    const float start = positions_[static_cast<std::size_t>(i)];
    // Both comparisons are strict, so a cell that merely touches an edge is out: with cells at 0
    // to 100 and 100 to 200, the window 100 to 200 yields entry 1 alone. When cells overlap, the
    // range from first to last can include an entry that does not itself reach the window.
    if (start < to && start + sizes_[static_cast<std::size_t>(i)] > from) {
      if (!found) first = i;
      found = true;
      last = i;
    }
  }
}

int ListScroller::StartDataIndex() const {
  int first, last;
  RangeOverlapping(scrollPosition_, scrollPosition_ + ViewportSize(), first, last);
  return first;
}

int ListScroller::EndDataIndex() const {
  int first, last;
  RangeOverlapping(scrollPosition_, scrollPosition_ + ViewportSize(), first, last);
  return last;
}

// ---- scrolling ----

void ListScroller::SetScrollPosition(float position) {
  // The raw value may lie outside the range; Layout clamps it before anything is placed.
  scrollPosition_ = position;
  Layout();
}

void ListScroller::ClampScrollPosition() { scrollPosition_ = std::clamp(scrollPosition_, 0.f, ScrollSize()); }

void ListScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) {
  if (NumberOfCells() == 0) {
    SetScrollPosition(0);
    return;
  }
  const int i = std::clamp(dataIndex, 0, NumberOfCells() - 1);
  float start = CellPosition(i);
  float size = CellSize(i);
  // The first cell has padding before it, not spacing, so it is left as it is. For a cell at 115
  // of size 50 with spacing 5, a viewport of 80 and both offsets 0.5, start becomes 110 and size
  // 55, giving 110 + 27.5 - 40 = 97.5.
  if (useSpacing && i > 0) {
    start -= spacing;
    size += spacing;
  }
  SetScrollPosition(start + cellOffset * size - scrollerOffset * ViewportSize());
}

// ---- layout ----

RectTransform* ListScroller::EnsureContent() {
  // An empty handle, whether never authored or left by a destroyed object, leads to a new content
  // object.
  if (RectTransform* rect = content.Get()) return rect;
  GameObject* made = gameObject()->world().CreateObject("Content", &transform());
  auto* rect = made->AddComponent<RectTransform>();
  content = Handle<RectTransform>(rect);
  return rect;
}

void ListScroller::PlaceContent() {
  RectTransform* rect = EnsureContent();
  if (IsVertical()) {
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    // On the stretched axis the anchors already span the viewport, so a sizeDelta of 0 means the
    // same width. On the scroll axis the anchors coincide and sizeDelta is the full length.
    rect->sizeDelta = {0, ContentSize()};
    rect->SetAnchoredPosition({0, scrollPosition_});
  } else {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->pivot = {0, 0.5f};
    rect->sizeDelta = {ContentSize(), 0};
    // Y points up, so a vertical list scrolls forward by raising its content; a horizontal one has
    // to move left, hence the minus sign.
    rect->SetAnchoredPosition({-scrollPosition_, 0});
  }
}

void ListScroller::PlaceCell(ListScrollerCellView& view, int dataIndex) {
  RectTransform* into = EnsureContent();
  // A data source may hand over a view that was not made under this content, so the parent is
  // corrected here.
  if (view.transform().parent() != &into->transform()) view.transform().SetParent(&into->transform(), false);
  auto* rect = view.GetComponent<RectTransform>();
  if (!rect) rect = view.gameObject()->AddComponent<RectTransform>();
  // Cells stretch across the list and keep their own pivot (their children are placed around it);
  // the leading edge sits `at` from the content's leading edge.
  const float size = CellSize(dataIndex), at = CellPosition(dataIndex);
  if (IsVertical()) {
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, size};
    // The anchored position places the pivot, not the edge. A cell at 115 of size 50 with pivot y
    // 0.5 gets -115 - 25 = -140, which puts its top edge at -115.
    rect->SetAnchoredPosition({0, -at - (1 - rect->pivot.y) * size});
  } else {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 1};
    rect->sizeDelta = {size, 0};
    rect->SetAnchoredPosition({at + rect->pivot.x * size, 0});
  }
}

void ListScroller::Recycle(ListScrollerCellView& view) {
  view.dataIndex_ = -1;
  view.gameObject()->SetActive(false);
  pool_.push_back(Handle<ListScrollerCellView>(&view));
}

void ListScroller::RecycleAll() {
  // The list is emptied before any view is deactivated, so a view is never in both the active list
  // and the pool.
  const auto cells = std::move(active_);
  active_.clear();
  for (const auto& cell : cells)
    if (auto* view = cell.view.Get()) Recycle(*view);
}

void ListScroller::Layout() {
  // LateUpdate compares against this size, so it has to be noted on every layout or the list would
  // be laid out again each frame.
  if (const RectTransform* viewport = Viewport()) laidOutViewport_ = viewport->size();
  ClampScrollPosition();
  PlaceContent();
  int first, last;
  RangeOverlapping(scrollPosition_ - lookAhead, scrollPosition_ + ViewportSize() + lookAhead, first, last);

  std::vector<ActiveCell> kept;
  // Views that left the range are recycled before new ones are requested, so one scrolled out at
  // the top can serve an entry appearing at the bottom in the same pass.
  for (const auto& cell : active_) {
    ListScrollerCellView* view = cell.view.Get();
    // A destroyed view is dropped here, which makes its entry count as missing in the loop below.
    if (!view) continue;
    if (cell.dataIndex >= first && cell.dataIndex <= last)
      kept.push_back(cell);
    else
      Recycle(*view);
  }
  active_ = std::move(kept);

  IListScrollerDataSource* source = DataSource();
  std::vector<ActiveCell> shown;
  std::size_t k = 0;
  for (int i = first; i <= last; ++i) {
    // Kept cells are in entry order and all within the range, so a single index `k` walks them in
    // step with `i`. New views join the active list only after the loop; until then lookups by
    // entry do not find them.
    if (k < active_.size() && active_[k].dataIndex == i) {
      PlaceCell(*active_[k].view.Get(), i);
      shown.push_back(active_[k++]);
      continue;
    }
    if (!source) continue;
    ListScrollerCellView* view = source->GetCellView(*this, i);
    if (!view) {
      Log::ErrorFormat("ListScroller '{0}': the data source gave no cell view for entry {1}.", gameObject()->name, i);
      // The entry stays blank, and the next layout that covers it asks the source again.
      continue;
    }
    view->dataIndex_ = i;
    PlaceCell(*view, i);
    shown.push_back({i, Handle<ListScrollerCellView>(view)});
  }
  active_ = std::move(shown);
}

// ---- frame ----

void ListScroller::Awake() {
  if (!Viewport()) gameObject()->AddComponent<RectTransform>();
  // The viewport clips the cells: one cut by its edge shows only the part inside.
  if (!GetComponent<RectMask2D>()) gameObject()->AddComponent<RectMask2D>();
  EnsureContent();
  // This only reports the mistake; DataSource() makes the same cast and yields null, so the list
  // stays empty.
  if (dataSource && !dynamic_cast<IListScrollerDataSource*>(dataSource.Get()))
    Log::ErrorFormat("ListScroller '{0}': its data source on '{1}' does not supply list cells.", gameObject()->name,
                     dataSource->gameObject()->name);
}

void ListScroller::Start() {
  // Code may have called ReloadData before Start, and loading again would throw away the position
  // it chose.
  if (!reloaded_ && DataSource()) ReloadData();
}

void ListScroller::Update() { Drag(); }

void ListScroller::LateUpdate() {
  // The viewport follows its parent (a canvas fitting a resized screen): lay out again when it changed.
  if (const RectTransform* viewport = Viewport(); viewport && reloaded_ && viewport->size() != laidOutViewport_) Layout();
}

bool ListScroller::LocalPoint(Vector2 screenPoint, Vector2& local) const {
  const RectTransform* viewport = Viewport();
  if (!viewport) return false;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, screenPoint,
                                                                  canvas ? canvas->ConversionCamera() : nullptr, local);
}

void ListScroller::Drag() {
  if (!draggable) {
    dragFinger_ = -1;
    return;
  }
  const auto& touches = Input::touches();
  if (dragFinger_ >= 0) {
    const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == dragFinger_; });
    // The finger can vanish from the touches without an ending phase being seen, and the drag must
    // not wait for it.
    if (it == touches.end()) {
      dragFinger_ = -1;
      return;
    }
    const Touch touch = *it;
    if (Vector2 local; LocalPoint(touch.position, local)) {
      // Points are taken in the viewport's own space, which stays put while the content moves, so
      // the difference is already in list units. In a vertical list, a finger going from y -100 to
      // -70 scrolls 30 forward.
      const Vector2 delta = local - dragLast_;
      dragLast_ = local;
      // Content follows the finger: up (or left) shows later entries.
      const float along = IsVertical() ? delta.y : -delta.x;
      if (along != 0) SetScrollPosition(scrollPosition_ + along);
    }
    // Tested after the move, so the finger's last bit of travel still counts.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) dragFinger_ = -1;
    return;
  }
  const RectTransform* viewport = Viewport();
  if (!viewport) return;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const Camera* camera = canvas ? canvas->ConversionCamera() : nullptr;
  for (const Touch& touch : touches) {
    // Only a finger going down can start a drag; one that slides in from outside is ignored.
    if (touch.phase != TouchPhase::Began) continue;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*viewport, touch.position, camera)) continue;
    // An element of another hierarchy drawn over the list takes the finger.
    if (InterfaceRaycaster::IsTakenByOther(touch.position, transform())) continue;
    // This also stores the starting point, from which the next frame's movement is measured. The
    // first finger that qualifies takes the drag.
    if (!LocalPoint(touch.position, dragLast_)) continue;
    dragFinger_ = touch.fingerId;
    break;
  }
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::ListScroller)
