#pragma once
// The keys and mouse of the main window's chart canvas (Picture1), which the PERT and Gantt
// views share: each event goes to the branch of the view the view key names, and is dropped
// while another change holds the busy flag.

namespace kv {

void InstallMainCanvasHandlers();

}  // namespace kv
