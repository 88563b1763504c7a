#include "records/assignments_view.h"

#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "base/record_file.h"
#include "tests/support/temp_folder.h"

namespace kv {
namespace {

// Read field by field from a file that holds the record in pages, as the work files do.
TEST(AssignmentsView, ReadsTheAssignedItemsAsTheRecordDecodes) {
    test::TempFolder folder;
    RecordFile file;
    ASSERT_TRUE(file.Open(folder / "r.dat", TaskResourceRecord::kSize));
    file.SetBlankRecord(TaskResourceRecord{}.Encode());
    TaskResourceRecord stored;
    stored.NResources = 2;
    stored.NExpenditures = 500;
    stored.UsageFactor[2] = 0.5F;
    for (int i = 0; i < TaskResourceRecord::kSlots; ++i) {
        stored.Resources[static_cast<size_t>(i)] = {
            1, FixedText("Crew " + std::to_string(i), 30), {20, 0}, 0};
        stored.Expenditures[static_cast<size_t>(i)] = {
            2, FixedText("Material " + std::to_string(i), 30), {3, 50}, 0};
    }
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
