#pragma once
// The services the window-system layer is given, reached through one accessor, and the
// scope that installs them for a run or a test. Everything that touches the machine (the
// clock, the screen, text measures, dialogs, printers, the locale's date form, the window
// system's event queue) comes through here, so a headless run can pin it all down.

#include <cstdint>

namespace kv {

class Clock;
class Screen;
class TextMetrics;
class MessageBoxService;
class FileDialogService;
class PopupMenuService;
class PrinterBackend;
class Printer;
class ShortDateFormat;
class PendingEvents;
class PictureFileService;
class WindowBackend;
class InternetService;
class Form;

struct PlatformServices {
    Clock* clock = nullptr;
    Screen* screen = nullptr;
    const TextMetrics* textMetrics = nullptr;
    MessageBoxService* messageBox = nullptr;
    FileDialogService* fileDialogs = nullptr;
    PopupMenuService* popupMenus = nullptr;
    PrinterBackend* printers = nullptr;
    Printer* printer = nullptr;
    ShortDateFormat* dateFormat = nullptr;
    PendingEvents* events = nullptr;
    WindowBackend* backend = nullptr;
    PictureFileService* pictures = nullptr;
    InternetService* internet = nullptr;
    // The window that took the focus last and still holds it.
    Form* activeForm = nullptr;
    // The window whose input or event runs now, the innermost; nullptr between events.
    Form* eventForm = nullptr;
    // The window the user's last input reached.
    Form* inputForm = nullptr;
};

// The installed services; only valid while a Program (or a test's scope) has installed them.
PlatformServices& Platform();
bool PlatformInstalled();

// Installs services for as long as it lives and puts the previous ones back at its end.
class PlatformScope {
  public:
    explicit PlatformScope(PlatformServices& services);
    ~PlatformScope();
    PlatformScope(const PlatformScope&) = delete;
    PlatformScope& operator=(const PlatformScope&) = delete;

  private:
    PlatformServices* previous_;
};

// Lets pending window events run once.
void DoEvents();
// The same after waiting for an event, at most maxWaitMs: for a loop that polls the clock.
void DoEventsAfterWaiting(int64_t maxWaitMs);

}  // namespace kv
