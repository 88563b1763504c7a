#pragma once
// The outline of the current subproject as an LPI file: the project's name, then each label
// row and task as its text after as many tabs as its depth.

#include <cstdint>

#include "app/file_names.h"

namespace kv {

// Writes the chosen folder and name with the extension ".lpi" and returns -1 when the whole
// file was written; 0 when it was not, an older file at the path then staying whole.
int16_t WriteLpiFile(const FilePathParts& parts);

}  // namespace kv
