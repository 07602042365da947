// A virtualised scrolling list: only the cells in view exist as active interface objects, copied
// from a template once and reused as the list scrolls.
//
// The object carrying the scroller is the viewport (its RectTransform). The cells are children of a
// content rectangle under it (`content`, made as a child "Content" when not authored), laid out one
// after another from the top (vertical) or the left (horizontal), stretched across the other axis.
//
// Scroll position: list units from the start of the list to the viewport's leading edge (top or
// left), from 0 to ScrollSize() (the content's length beyond the viewport's). Every change of the
// position lays the cells out again: entries that come into view ask the data source for a view,
// views that leave it are deactivated and kept for reuse. A cell counts as in view when any part of
// it lies within the viewport widened by `lookAhead` on both ends.
//
// A finger that goes down inside the viewport (and not on an interface element drawn over it from
// elsewhere) drags the list along its axis while `draggable`; the position stays within its range.
#pragma once

#include <string_view>
#include <vector>

#include "host/core/EnumNames.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

template <class T>
class ComponentSchema;
class IListScrollerDataSource;
class ListScrollerCellView;
class RectTransform;

enum class ScrollDirection { Vertical, Horizontal };
inline constexpr EnumNames<ScrollDirection, 2> ScrollDirectionNames{{{
    {ScrollDirection::Vertical, "Vertical"}, {ScrollDirection::Horizontal, "Horizontal"}}}};
constexpr const auto& EnumNamesOf(ScrollDirection) { return ScrollDirectionNames; }
inline const char* ToText(ScrollDirection direction) { return ScrollDirectionNames.NameOf(direction); }
inline bool EnumFromText(std::string_view text, ScrollDirection& out) { return ScrollDirectionNames.FromText(text, out); }

class ListScroller : public Component {
 public:
  // Authored.
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  Handle<RectTransform> content;
  float spacing = 0;        // between two cells
  float paddingStart = 0;   // before the first cell
  float paddingEnd = 0;     // after the last cell
  float lookAhead = 0;      // list units beyond each end of the viewport that still count as in view
  bool draggable = true;
  // A component on some object that implements IListScrollerDataSource; code may set one instead.
  Handle<Component> dataSource;

  static void Describe(ComponentSchema<ListScroller>& s);

  // The data source: the one set in code, else the authored component; none while neither lives.
  IListScrollerDataSource* DataSource() const;
  // A source that is a component is held by handle; any other must outlive the scroller or be unset.
  void SetDataSource(IListScrollerDataSource* source);

  // A reused view copied from this template (active again), or a fresh copy under the content.
  ListScrollerCellView* GetCellView(ListScrollerCellView* cellTemplate);

  // Asks the data source again for the number and sizes of the cells and refills every view, then
  // scrolls to that fraction of the scroll range (0 = start, 1 = end).
  void ReloadData(float scrollPositionFactor = 0);
  // Lays the views in view out again and calls RefreshCellView on each, without asking for new data.
  void RefreshActiveCellViews();

  // Scrolls without animation so that the point at cellOffset of the entry's cell (0 its leading
  // edge, 1 its trailing edge) sits at scrollerOffset of the viewport's length (0 its leading edge).
  // With useSpacing the spacing before the cell counts as part of it. Clamped to the scroll range.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true);

  float ScrollPosition() const { return scrollPosition_; }
  void SetScrollPosition(float position);
  // 0 at the start, 1 at the end; 0 when everything fits.
  float NormalizedScrollPosition() const;
  float ScrollSize() const;
  // Length of the viewport and of all cells with spacing and padding, along the scroll axis.
  float ViewportSize() const;
  float ContentSize() const;

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  float CellSize(int dataIndex) const;
  // Distance from the start of the list to the leading edge of the entry's cell.
  float CellPosition(int dataIndex) const;
  // The first and last entries whose cells lie at least partly in the viewport (lookAhead not
  // counted); StartDataIndex() > EndDataIndex() when none does.
  int StartDataIndex() const;
  int EndDataIndex() const;
  // The views in view, in entry order; the view of an entry, or none when it is not in view.
  std::vector<ListScrollerCellView*> ActiveCellViews() const;
  ListScrollerCellView* GetCellViewAtDataIndex(int dataIndex) const;
  // Views made so far: in view and waiting for reuse.
  int CellViewCount() const;

  // Ends a drag in progress; the list stays where it is.
  void StopMovement() { dragFinger_ = -1; }
  bool IsDragging() const { return dragFinger_ >= 0; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct ActiveCell {
    int dataIndex;
    Handle<ListScrollerCellView> view;
  };

  bool IsVertical() const { return scrollDirection == ScrollDirection::Vertical; }
  RectTransform* Viewport() const;
  RectTransform* EnsureContent();
  // First and last entries overlapping [from, to] in list units; first > last when none does.
  void RangeOverlapping(float from, float to, int& first, int& last) const;
  void ClampScrollPosition();
  void Layout();
  void PlaceContent();
  void PlaceCell(ListScrollerCellView& view, int dataIndex);
  void Recycle(ListScrollerCellView& view);
  void RecycleAll();
  void Drag();
  bool LocalPoint(Vector2 screenPoint, Vector2& local) const;

  IListScrollerDataSource* codeSource_ = nullptr;
  Handle<Component> codeSourceOwner_;  // set when the source set in code is a component
  bool hasCodeSource_ = false;
  bool codeSourceIsComponent_ = false;

  std::vector<float> sizes_;
  std::vector<float> positions_;
  float scrollPosition_ = 0;
  Vector2 laidOutViewport_{-1, -1};  // viewport size at the last layout
  bool reloaded_ = false;
  std::vector<ActiveCell> active_;  // entry order
  std::vector<Handle<ListScrollerCellView>> pool_;
  std::vector<Handle<ListScrollerCellView>> made_;

  int dragFinger_ = -1;
  Vector2 dragLast_;
};

}  // namespace Host
