#pragma once
// An image a picture box or a button shows: a drawing in twips from the image's top-left
// corner. The window's own pictures are drawings too, so an image reads back exactly.

#include <vector>

#include "platform/canvas.h"

namespace kv {

struct Picture {
    std::vector<DrawItem> items;
    bool Empty() const { return items.empty(); }
    friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace kv
