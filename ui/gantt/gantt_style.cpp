/*
 * Keeps a painter's font change local: the name and size are read before anything is changed, and
 * written back whether or not the recorded font was used.
 */
#include "ui/gantt/gantt_style.h"

#include "ui/gantt/gantt_state.h"

namespace kv {

namespace {
constexpr double kViewFontSize = 8;
}

GanttFontScope::GanttFontScope(Canvas& canvas, const GanttStyle& style)
    : canvas_(canvas), name_(canvas.FontName()), size_(canvas.FontSize()) {
    const std::string& recorded = Gantt().FontName;
    // Until ShowGanttView has recorded a name, the canvas keeps its own font.
    if (style.viewFonts && !recorded.empty()) {
        canvas.SetFontName(recorded);
        canvas.SetFontSize(kViewFontSize);
    }
}

GanttFontScope::~GanttFontScope() {
    canvas_.SetFontName(name_);
    canvas_.SetFontSize(size_);
}

}  // namespace kv
