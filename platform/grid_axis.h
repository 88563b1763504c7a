#pragma once
// One direction of a grid: the rows down it or the columns across it. The first `fixed` ones
// always show at the grid's edge; after them the scrollable ones show from `first` on, as far
// as the grid's extent reaches. Places count in twips from the grid's edge.

#include <optional>
#include <span>
#include <vector>

namespace kv {

class GridAxis {
  public:
    // sizes: of every row (or column); 0 <= fixed <= sizes.size(); first >= fixed.
    GridAxis(std::span<const int> sizes, int fixed, int first, double extent)
        : sizes_(sizes), fixed_(fixed), first_(first), extent_(extent) {}

    // Where the row starts: past the far edge, or before the fixed ones (negative) when it is
    // scrolled out of view.
    int Start(int index) const;
    // Wholly inside the extent and shown; a row of no size never is.
    bool Visible(int index) const;
    // The row at a place; -1 off the rows or outside the extent.
    int At(double place) const;
    // The middle of the part of the row that shows; none when no part of it does.
    std::optional<double> ShownMiddle(int index) const;
    // The rows that show, wholly or in part, in the order they lie.
    std::vector<int> Shown() const;
    // How many scrollable rows show wholly from `first` on.
    int WhollyShownCount() const;
    // The first scrollable row to show so that the row is in view: `first` when it is already
    // (or when it is fixed), the row itself when it lies before, else the least first row from
    // which it shows wholly (or, too big for the extent, itself).
    int FirstToShow(int index) const;
    // The total of every row's size.
    int Total() const;

  private:
    int Count() const { return static_cast<int>(sizes_.size()); }
    int FixedExtent() const;
    bool Shows(int index) const { return index < fixed_ || index >= first_; }

    std::span<const int> sizes_;
    int fixed_;
    int first_;
    double extent_;
};

}  // namespace kv
