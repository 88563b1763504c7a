#pragma once
// A window system: the owner of every platform service of a run. The headless one shows
// nothing and takes its user's answers from queues a test fills.

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/date_format.h"
#include "platform/file_dialog.h"
#include "platform/internet.h"
#include "platform/message_box.h"
#include "platform/pending_events.h"
#include "platform/picture_file.h"
#include "platform/platform.h"
#include "platform/popup_menu.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/text_metrics.h"

namespace kv {

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;
    virtual PlatformServices& Services() = 0;
};

class HeadlessWindowSystem : public WindowSystem {
  public:
    // The clock must outlive the window system.
    explicit HeadlessWindowSystem(Clock& clock);

    PlatformServices& Services() override { return services_; }

    FixedScreen screen;
    FixedTextMetrics textMetrics;
    QueuedMessageBoxes messageBoxes;
    QueuedFileDialogs fileDialogs;
    QueuedPopupMenus popupMenus;
    FakePrinters printers;
    Printer printer{printers, textMetrics};
    ShortDateFormat dateFormat;
    HeadlessBackend backend;
    PendingEvents events;
    PointPictureFiles pictures;
    HeadlessInternet internet;

  private:
    PlatformServices services_;
};

}  // namespace kv
