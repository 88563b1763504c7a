#pragma once
// A long text in a multi-line box. Qt's document costs about as much for each paragraph as
// for a whole page of text, so a report of half a million lines took seconds to hand over.
// The lines go in groups of a hundred to a paragraph, broken inside by line separators that
// the box reads back and copies as line breaks. Like a wrapped paragraph, a group counts as
// one line of the scroll bar until it is first shown.

#include <QPlainTextEdit>
#include <QString>

namespace kv {

// Lines broken by LF.
void SetBoxLines(QPlainTextEdit& edit, QString lines);

}  // namespace kv
