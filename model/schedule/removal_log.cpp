/*
 * Tells the user which tasks lost invalid predecessors, in a log file and a message. The header
 * and the notice are fixed texts, and ReportRemovedPredecessors joins the header with the run's
 * own lines, writes the file and then shows the messages.
 */
#include "model/schedule/removal_log.h"

#include "app/message_box.h"
#include "app/program_files.h"
#include "base/text_file.h"

namespace kv {

// Built on the first call and shared afterwards, so the returned reference stays valid for later
// callers.
const std::vector<std::string>& RemovalLogHeader() {
    static const std::vector<std::string> header{
        "----  Log of Tasks With Predecessors Deleted ----",
        " The program has determined that the following   ",
        " tasks each had one or more invalid predecessors.",
        " Those predecessors were removed from the        ",
        " project database.                               ",
        std::string(49, ' '),
        " You should review each of these tasks to see    ",
        " if their list of predecessors now needs to be   ",
        " updated.                                        ",
        std::string(49, ' '),
        " Task \\ SubProject                               ",
        " ---------------------------------------------   ",
    };
    return header;
}

std::string RemovalNoticeText() {
    static const char* const lines[] = {
        " The program has determined that some tasks     ",
        " had one or more invalid predecessors.          ",
        " Those predecessors were removed from the       ",
        " project database.                              ",
        "                                                ",
        " The changes are recorded in file TASKERR.TXT   ",
        " Open that file and then review the listed      ",
        " tasks to determine if they need to be updated. ",
    };
    std::string text;
    for (const char* line : lines) {
        // The separator goes before every line but the first, so the text does not end in an empty
        // line.
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

void ReportRemovedPredecessors(const std::vector<std::string>& removalLog) {
    TextWriter log;
    for (const std::string& line : RemovalLogHeader()) {
        log.Line(line);
    }
    for (const std::string& line : removalLog) {
        log.Line(line);
    }
    // The file is written before the Notice opens, since the Notice tells the user to open it. The
    // status is kept until after that message.
    const Status written = log.WriteTo(ProgramFile("TASKERR.TXT"), OtherWriters::kNone);
    ShowMessage(RemovalNoticeText(), 0, "Notice");
    // The Notice sends the user to the log, which then holds no word of this run.
    if (!written) {
        ShowMessage("The changes could not be recorded.\r\n" + written.error(), 0, "Error");
    }
}

}  // namespace kv
