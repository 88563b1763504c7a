#pragma once
// The question an import asks before it fills the resource and expenditure lists, where those
// lists may be all the user has made of the project so far.

namespace kv {

enum class ListsAnswer {
    NotAsked,  // the project holds more than its lists, or the lists are empty
    Replace,
    Add,
};

// Asks whether the imported lists replace the project's or are added to them, when the lists
// hold an entry and the project has at most one subproject and one task.
ListsAnswer AskWhetherToReplaceLists();

}  // namespace kv
