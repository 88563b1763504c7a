/*
 * Shows message boxes and file dialogs through Qt and turns their outcome into the program's own
 * answer codes, path text and filter numbers. Both Show methods take a parent window from
 * PrepareDialog when windows_ is set, run the dialog modally and then call DialogClosed, so those
 * two calls must stay paired. A message box is built from bit fields in one style number. A file
 * dialog translates the filter string on the way in and maps the selected filter back to its
 * place, counted from 1, on the way out.
 */
#include "platform/qt/qt_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_path_names.h"
#include "platform/qt/qt_text.h"

namespace kv {

namespace {

// Style bits besides the button set.
constexpr int kIconMask = 0x70;
using icons::kCritical;
using icons::kExclamation;
using icons::kInformation;
using icons::kQuestion;
// The default button's place in the set, counted from 0 and held eight bits up: 0x100 means the
// second button.
constexpr int kDefaultMask = 0x300;
// Pixels a window manager's title bar gives its buttons beside the title.
constexpr int kTitleBarButtonsRoom = 100;

// Ties a Qt button to the code the caller gets when it is clicked.
struct BoxButton {
    QMessageBox::StandardButton button;
    int answer;
};

// The order of each list matters: the default button is picked by its place here, and the last
// entry is the answer of last resort. No list may be empty.
std::vector<BoxButton> ButtonsOf(int style) {
    using B = QMessageBox;
    switch (style & 0x7) {
        case buttons::kOkCancel:
            return {{B::Ok, answer::kOk}, {B::Cancel, answer::kCancel}};
        case buttons::kYesNoCancel:
            return {{B::Yes, answer::kYes}, {B::No, answer::kNo}, {B::Cancel, answer::kCancel}};
        case buttons::kYesNo:
            return {{B::Yes, answer::kYes}, {B::No, answer::kNo}};
        case buttons::kRetryCancel:
            return {{B::Retry, answer::kRetry}, {B::Cancel, answer::kCancel}};
        default:
            return {{B::Ok, answer::kOk}};
    }
}

// The masked bits are compared as one value, so a combination that equals none of the four gives
// no icon.
QMessageBox::Icon IconOf(int style) {
    switch (style & kIconMask) {
        case kCritical:
            return QMessageBox::Critical;
        case kQuestion:
            return QMessageBox::Question;
        case kExclamation:
            return QMessageBox::Warning;
        case kInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// "*.BMP" matches "page.bmp" too. The pattern as given comes first: a save dialog gives a
// name typed without its extension the first pattern's.
QStringList AnyCasePatterns(const QString& pattern) {
    // "*.Bmp" becomes "*.Bmp", "*.bmp" and "*.BMP", while "*.*" has no case and stays single.
    QStringList patterns{pattern};
    for (const QString& variant : {pattern.toLower(), pattern.toUpper()}) {
        if (!patterns.contains(variant)) {
            patterns << variant;
        }
    }
    return patterns;
}

bool IsPattern(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The dialog names the chosen filter by its description alone when it hides the patterns.
int ChosenFilter(const QStringList& filters, const QString& chosen, int fallback) {
    // The " (" after the description keeps "Text" from matching "Text files (*.txt)". The result
    // counts from 1, and of two filters with the same description the first wins.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters[i] == chosen || filters[i].startsWith(chosen + QStringLiteral(" ("))) {
            return static_cast<int>(i) + 1;
        }
    }
    return fallback;
}

// A prompt taller than a share of the screen scrolls inside the box, so that the box and its
// buttons stay on the screen whatever the prompt's length.
void FitPromptToScreen(QMessageBox& box) {
    // This is the object name Qt itself gives the prompt's label. If it is not found, the box
    // keeps its ordinary layout.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen =
        box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    if (label == nullptr || grid == nullptr || screen == nullptr) {
        return;
    }
    // Three fifths of the usable height: 1000 pixels leave 600 for the prompt.
    const int room = screen->availableGeometry().height() * 3 / 5;
    if (label->sizeHint().height() <= room) {
        return;
    }
    const int at = grid->indexOf(label);
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // The position has to be read before the label is removed, since its index is not valid
    // afterwards.
    grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("kv_prompt_scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the label, and the box owns the scroll area, so neither
    // needs deleting.
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(room);
    // With no horizontal scroll bar, the width must hold the label and the vertical bar, or the
    // ends of lines would be out of reach.
    scroll->setMinimumWidth(label->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    grid->addWidget(scroll, row, column, rowSpan, columnSpan);
}

}  // namespace

int QtMessageBoxes::Show(std::string_view prompt, int style, std::string_view title) {
    // An untitled box bears the program's name, as the system's boxes do.
    const QString shownTitle =
        title.empty() ? QCoreApplication::applicationName() : ToQString(title);
    QMessageBox box(IconOf(style), shownTitle, LinesToQString(prompt), QMessageBox::NoButton,
                    windows_ != nullptr ? windows_->PrepareDialog() : nullptr);
    // Left to itself, Qt would guess the format and could render a prompt containing tags as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    // A box narrower than its title has the title cut by the window manager.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr) {
        // A title 200 pixels wide asks for 200 * 5 / 4 + 100 = 350.
        const int titleRoom =
            box.fontMetrics().horizontalAdvance(shownTitle) * 5 / 4 + kTitleBarButtonsRoom;
        // A spacer of no height in a new row across all columns widens the box without changing
        // its look.
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    FitPromptToScreen(box);
    const std::vector<BoxButton> set = ButtonsOf(style);
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const BoxButton& button : set) {
        answers.emplace_back(box.addButton(button.button), button.answer);
    }
    // Style bits of 0x100 give index 1, which is No in a Yes/No box. An index past the set, such
    // as 3, leaves the choice to Qt.
    const size_t defaultIndex = static_cast<size_t>((style & kDefaultMask) >> 8);
    if (defaultIndex < answers.size()) {
        box.setDefaultButton(static_cast<QPushButton*>(answers[defaultIndex].first));
    }
    box.exec();
    if (windows_ != nullptr) {
        windows_->DialogClosed();
    }
    for (const auto& [button, code] : answers) {
        if (box.clickedButton() == button) {
            return code;
        }
    }
    // Reached when the box closed without one of these buttons being reported: Cancel answers if
    // the set has it, otherwise the last button, such as No for Yes/No.
    for (const auto& [button, code] : answers) {
        if (code == answer::kCancel) {
            return code;
        }
    }
    return answers.back().second;
}

QStringList NameFilters(std::string_view filter) {
    const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << AnyCasePatterns(pattern.trimmed());
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

std::optional<FileChoice> QtFileDialogs::Show(const FileDialogRequest& request) {
    QFileDialog dialog(windows_ != nullptr ? windows_->PrepareDialog() : nullptr);
    const bool saving = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1; an index outside the list, such as 0, selects the
        // first filter.
        const qsizetype index = request.filterIndex - 1;
        dialog.selectNameFilter(filters[index >= 0 && index < filters.size() ? index : 0]);
    }
    // A folder or name that Qt cannot hold whole is not given: it would be another one.
    if (const std::optional<QString> folder = QtPathOf(request.initialFolder);
        folder && !folder->isEmpty()) {
        dialog.setDirectory(*folder);
    }
    if (const std::optional<QString> proposed = QtPathOf(request.fileName);
        proposed && !proposed->isEmpty() && !IsPattern(*proposed)) {
        dialog.selectFile(*proposed);
    }
    const int answer = dialog.exec();
    if (windows_ != nullptr) {
        windows_->DialogClosed();
    }
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // Checked before the name is handed back, because the caller could otherwise act on a
    // different file. The user is told if a message box is installed; either way the result is the
    // same as for a cancelled dialog.
    if (const std::optional<std::string> alike = NameQtShowsAlike(chosen)) {
        if (PlatformInstalled() && Platform().messageBox != nullptr) {
            Platform().messageBox->Show(
                "The name chosen, " + PathTextFromQString(chosen) +
                    ", is how the file dialog shows " + *alike +
                    ", a name that is not UTF-8, so the program cannot tell which file is meant "
                    "and changes nothing. Give that file another name to choose it.",
                buttons::kOkOnly | icons::kExclamation, "");
        }
        return std::nullopt;
    }
    return FileChoice{PathTextFromQString(chosen),
                      ChosenFilter(filters, dialog.selectedNameFilter(), request.filterIndex)};
}

}  // namespace kv
