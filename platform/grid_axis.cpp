/*
 * Computes where rows or columns lie along one direction of a grid: the fixed ones from 0, then
 * the scrolled ones from first_ on, up to extent_. Places are summed from the sizes at each call,
 * and the hit test and the visibility tests build on them.
 */
#include "platform/grid_axis.h"

#include <algorithm>
#include <numeric>

namespace kv {

namespace {

int Sum(std::span<const int> sizes, int from, int to) {
    return std::accumulate(sizes.begin() + from, sizes.begin() + to, 0);
}

}  // namespace

int GridAxis::FixedExtent() const {
    return Sum(sizes_, 0, fixed_);
}

int GridAxis::Total() const {
    return Sum(sizes_, 0, Count());
}

// With sizes of 240, one fixed and first_ 3, index 4 starts at 480; index 2, scrolled away, gets
// 0, before the end of the fixed ones.
int GridAxis::Start(int index) const {
    if (index < fixed_) {
        return Sum(sizes_, 0, index);
    }
    if (index >= first_) {
        return FixedExtent() + Sum(sizes_, first_, index);
    }
    return FixedExtent() - Sum(sizes_, index, first_);
}

bool GridAxis::Visible(int index) const {
    if (index < 0 || index >= Count() || sizes_[index] == 0 || !Shows(index)) {
        return false;
    }
    return Start(index) + sizes_[index] <= extent_;
}

int GridAxis::At(double place) const {
    if (place < 0 || place >= extent_) {
        return -1;
    }
    for (int index : Shown()) {
        const int start = Start(index);
        // The end is excluded, so a shared border belongs to the later cell.
        if (place >= start && place < start + sizes_[index]) {
            return index;
        }
    }
    return -1;
}

std::optional<double> GridAxis::ShownMiddle(int index) const {
    if (index < 0 || index >= Count() || !Shows(index)) {
        return std::nullopt;
    }
    const double start = Start(index);
    // Cut at the extent: from 960, size 960, extent 1500 gives the middle 1230.
    const double end = std::min<double>(start + sizes_[index], extent_);
    if (end <= start) {
        return std::nullopt;
    }
    return (start + end) / 2;
}

std::vector<int> GridAxis::Shown() const {
    std::vector<int> shown;
    int place = 0;
    const auto add = [&](int index) {
        if (place < extent_ && sizes_[index] > 0) {
            shown.push_back(index);
        }
        place += sizes_[index];
    };
    for (int index = 0; index < fixed_; ++index) {
        add(index);
    }
    for (int index = first_; index < Count() && place < extent_; ++index) {
        add(index);
    }
    return shown;
}

int GridAxis::WhollyShownCount() const {
    int count = 0;
    int end = FixedExtent();
    for (int index = first_; index < Count(); ++index) {
        end += sizes_[index];
        if (end > extent_) {
            break;
        }
        ++count;
    }
    return count;
}

int GridAxis::FirstToShow(int index) const {
    if (index < fixed_) {
        return first_;
    }
    if (index < first_) {
        return index;
    }
    int first = first_;
    int end = FixedExtent() + Sum(sizes_, first_, index + 1);
    // Drops rows from the front until the wanted one fits: with sizes of 240, one fixed, first_ 1
    // and extent 1000, index 5 ends at 1440, so the result is 3. Stopping at index lets an
    // oversized one start right after the fixed ones.
    while (first < index && end > extent_) {
        end -= sizes_[first];
        ++first;
    }
    return first;
}

}  // namespace kv
