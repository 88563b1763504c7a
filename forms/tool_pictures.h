#pragma once
// The pictures of the tool strips' buttons and icons, drawn for a square of 375 twips (25
// pixels of a 96-dpi screen) on whole pixels, so they stay sharp there and at twice the size.
// The notes pictures are in note_pictures.h.

#include "platform/picture.h"

namespace kv {

enum class ToolPicture {
    Open,
    Save,
    Print,
    Calendar,
    Links,
    Costs,
    ResourceList,
    PlanningView,
    Pert,
    Timeline,
    Help,
};

inline constexpr ToolPicture kToolPictures[] = {
    ToolPicture::Open,  ToolPicture::Save,     ToolPicture::Print,        ToolPicture::Calendar,
    ToolPicture::Links, ToolPicture::Costs,    ToolPicture::ResourceList, ToolPicture::PlanningView,
    ToolPicture::Pert,  ToolPicture::Timeline, ToolPicture::Help,
};

Picture DrawToolPicture(ToolPicture picture);

// The picture as a control without its command shows it: the same shapes in light greys, each
// as light as its colour is.
Picture GreyedPicture(const Picture& picture);

}  // namespace kv
