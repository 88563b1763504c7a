/*
 * Builds the Qt side of the program and hands it out as a table of services. The constructor makes
 * sure that a QApplication exists, creates all the parts in one object and points the services at
 * them. The parts live as long as this object, so no service pointer may be used after it. The
 * event loop is left to the backend.
 */
#include "platform/qt/qt_window_system.h"
#include "platform/qt/qt_internet.h"

#include <QApplication>

#include "platform/qt/fonts.h"
#include "platform/qt/menus.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_picture_files.h"
#include "platform/qt/qt_printers.h"
#include "platform/qt/qt_screen.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/system_date_format.h"

namespace kv {

// Members are built in the order of their declaration and destroyed in reverse, so each must stand
// below those its constructor takes: the metrics need the screen, the printers need the dialogs,
// and the events need the backend.
struct QtWindowSystem::Parts {
    explicit Parts(Clock& clock)
        : textMetrics(screen.TwipsPerPixelX()),
          printers(fileDialogs, textMetrics),
          printer(printers, textMetrics),
          dateFormat(SystemShortDatePattern()),
          backend(screen, textMetrics),
          events(clock, backend),
          pictures(textMetrics) {
        // These links run the other way, from earlier parts to later ones, so they can only be
        // made once all parts exist. Until then the dialogs have no window to come over.
        backend.SetPendingEvents(events);
        messageBoxes.SetWindows(backend);
        fileDialogs.SetWindows(backend);
    }

    QtScreen screen;
    QtTextMetrics textMetrics;
    QtMessageBoxes messageBoxes;
    QtFileDialogs fileDialogs;
    QtPopupMenus popupMenus;
    QtPrinters printers;
    Printer printer;
    ShortDateFormat dateFormat;
    QtBackend backend;
    PendingEvents events;
    QtPictureFiles pictures;
    QtInternet internet;
};

QtWindowSystem::QtWindowSystem(Clock& clock, int& argc, char** argv) {
    // There can be only one application object, so one made elsewhere is used and not owned. It
    // has to come before the parts, since the screen asks it for its measures. Qt keeps the
    // reference to argc, so argc and argv must outlive it.
    if (QApplication::instance() == nullptr) {
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    parts_ = std::make_unique<Parts>(clock);
    services_.clock = &clock;
    services_.screen = &parts_->screen;
    services_.textMetrics = &parts_->textMetrics;
    services_.messageBox = &parts_->messageBoxes;
    services_.fileDialogs = &parts_->fileDialogs;
    services_.popupMenus = &parts_->popupMenus;
    services_.printers = &parts_->printers;
    services_.printer = &parts_->printer;
    services_.dateFormat = &parts_->dateFormat;
    services_.events = &parts_->events;
    services_.backend = &parts_->backend;
    services_.pictures = &parts_->pictures;
    services_.internet = &parts_->internet;
}

// Stands here because Parts is complete only in this file, and deleting it needs the whole type.
QtWindowSystem::~QtWindowSystem() = default;

QtBackend& QtWindowSystem::Backend() {
    return parts_->backend;
}

void QtWindowSystem::SetProgramName(std::string_view name) {
    QCoreApplication::setApplicationName(ToQString(name));
}

void QtWindowSystem::RunWhile(const std::function<bool()>& keepRunning) {
    parts_->backend.RunWhile(keepRunning);
}

}  // namespace kv
