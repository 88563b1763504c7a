#include "records/assignments_view.h"

#include <gtest/gtest.h>

#include "base/record_file.h"
#include "tests/records/filled_assignments.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// Read field by field from a file that holds the record in pages, as the work files do.
TEST(AssignmentsView, ReadsTheAssignedItemsAsTheRecordDecodes) {
    test::TempFolder folder;
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "r.dat", TaskResourceRecord::kSize));
    file.SetBlankRecord(TaskResourceRecord{}.Encode());
    const TaskResourceRecord stored = test::FilledAssignments(2, 500);
    file.Put(1, stored.Encode());
    const TaskResourceRecord decoded = TaskResourceRecord::Decode(file.View(1));

    const AssignmentsView view(file, 1);
    EXPECT_EQ(view.Resources(), 2);
    // A count beyond the slots reads no more than they hold.
    EXPECT_EQ(view.Expenditures(), TaskResourceRecord::kSlots - 1);
    EXPECT_EQ(view.UsageFactor(2), decoded.UsageFactor[2]);
    for (int k = 1; k < TaskResourceRecord::kSlots; ++k) {
        ASSERT_EQ(view.Resource(k), decoded.Resources[static_cast<size_t>(k)]) << k;
        ASSERT_EQ(view.Expenditure(k), decoded.Expenditures[static_cast<size_t>(k)]) << k;
    }

    // A record past the file's end has nothing assigned.
    const AssignmentsView past(file, 2);
    EXPECT_EQ(past.Resources(), 0);
    EXPECT_EQ(past.Expenditures(), 0);
    ASSERT_TRUE(file.Close());
}

}  // namespace
}  // namespace kv
