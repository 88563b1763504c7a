/*
 * Fills the table of services with pointers to the caller's clock and this object's own members,
 * so the table is of use only while both live.
 */
#include "platform/window_system.h"

namespace kv {

// backend is declared before events and so exists when events is built.
HeadlessWindowSystem::HeadlessWindowSystem(Clock& clock) : events(clock, backend) {
    services_.clock = &clock;
    services_.screen = &screen;
    services_.textMetrics = &textMetrics;
    services_.messageBox = &messageBoxes;
    services_.fileDialogs = &fileDialogs;
    services_.popupMenus = &popupMenus;
    services_.printers = &printers;
    services_.printer = &printer;
    services_.dateFormat = &dateFormat;
    services_.events = &events;
    services_.backend = &backend;
    services_.pictures = &pictures;
    services_.internet = &internet;
}

}  // namespace kv
