/*
 * Decides from the counts in the shared state whether the question is worth asking, then builds
 * its text and turns the button pressed into the answer. It only reads that state.
 */
#include "files/lists_question.h"

#include <string>

#include "app/message_box.h"
#include "app/shared_state.h"
#include "app/text_translation.h"
#include "platform/message_box.h"

namespace kv {

ListsAnswer AskWhetherToReplaceLists() {
    const SharedState& shared = Shared();
    const bool listsHoldEntries = shared.ResourceCount > 0 || shared.CommonExpenditureCount > 0;
    // One subproject with one task still counts as small; a second task gives NotAsked even when
    // the lists are full.
    const bool smallProject = shared.SubprojectCount <= 1 && shared.TaskCount <= 1;
    if (!listsHoldEntries || !smallProject) {
        return ListsAnswer::NotAsked;
    }
    // A prompt of several lines is not looked up whole: each line is translated.
    std::string question;
    for (const char* line : {"Replace Resources/Expenditures Lists?",
                             "There are existing defined Resources and/or Expenditures",
                             "Click 'Yes' to Replace the existing list.",
                             "Click 'No' to add imported resources to the existing List."}) {
        question += TranslateText(line) + "\r\n\r\n";
    }
    // Only Yes gives Replace; every other result becomes Add.
    return ShowMessage(question, buttons::kYesNo, "Please Choose") == answer::kYes
               ? ListsAnswer::Replace
               : ListsAnswer::Add;
}

}  // namespace kv
