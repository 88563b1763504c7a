#pragma once
// The counted part of a task's encoded TaskResourceRecord, for the project file: entries
// beyond the counts are neither read nor written.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/record_file.h"
#include "files/project_file_content.h"

namespace kv {

// The assignments and expenditures 1 to their counts of a task's record (a count outside 0 to
// 100 reads as the nearest of the two), into resources, reusing its buffers: a write reads
// 20,000 records. Only those are read of the record's nearly 10 KB.
void ReadCountedResources(const RecordFile& records, int32_t recordNumber,
                          TaskResources& resources);

// Puts a record holding the counted entries, every other byte as in the file's blank record
// (a blank TaskResourceRecord in the work files), at recordNumber; a read puts 20,000 records
// of nearly 10 KB, most of each blank. The entries are built in `bytes`, which a caller that
// puts many records keeps, so that each is built without an allocation.
void PutCountedResources(RecordFile& records, int32_t recordNumber, const TaskResources& resources,
                         std::string& bytes);

}  // namespace kv
