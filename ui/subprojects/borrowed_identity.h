#pragma once
// The open project's name and file, and whether it is untitled, lent to a command whose file steps
// work on another file (an export, an import) and given back on every way out.

#include <string>

#include "app/file_names.h"
#include "app/shared_state.h"

namespace kv {

class BorrowedIdentity {
  public:
    BorrowedIdentity()
        : name_(Shared().ProjectName),
          file_(Shared().ProjectFile),
          untitled_(Shared().ProjectUntitled) {}
    ~BorrowedIdentity() {
        Shared().ProjectName = name_;
        Shared().ProjectFile = file_;
        Shared().ProjectUntitled = untitled_;
    }
    BorrowedIdentity(const BorrowedIdentity&) = delete;
    BorrowedIdentity& operator=(const BorrowedIdentity&) = delete;
    const std::string& Name() const { return name_; }
    const FilePathParts& File() const { return file_; }

  private:
    std::string name_;
    FilePathParts file_;
    bool untitled_;
};

}  // namespace kv
