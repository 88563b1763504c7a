#include "files/import_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/fixed_text.h"
#include "files/csv_import.h"
#include "files/lpi_import.h"
#include "files/mpx_import.h"
#include "model/tasks/work_files.h"
#include "tests/files/import_fixture.h"
#include "tests/support/special_files.h"

namespace kv::test {
namespace {

class ImportLinesTest : public ImportFixture {
  protected:
    ImportLinesTest() : ImportFixture("plan.csv") {}
};

// The message names what the user picked and why it cannot be read, below the importer's own.
TEST_F(ImportLinesTest, AFileThatCannotBeReadIsNamedWithTheReasonBelowTheImportersText) {
    const struct {
        const char* extension;
        std::function<Status(const std::filesystem::path&, int16_t)> import;
        const char* refusal;
    } importers[] = {
        {".csv", ImportCsvFile, kCannotOpenImportedFile},
        {".lpi", ImportLpiFile, kCannotOpenImportedFile},
        {".mpx", ImportMpxFile, "Nothing To read!"},
    };
    for (const auto& importer : importers) {
        const std::filesystem::path path = Folder() / (std::string("odd") + importer.extension);
        const std::string shown = path.string();
        const struct {
            SpecialFile kind;
            std::string reason;
        } cases[] = {
            {SpecialFile::Folder, shown + " is not a file."},
            {SpecialFile::Pipe, shown + " is not a file."},
            {SpecialFile::Huge, shown + " is too large"},
        };
        for (const auto& c : cases) {
            MakeSpecialFile(path, c.kind);
            const std::string before = Snapshot();
            const Status status = importer.import(path, 0);
            ASSERT_FALSE(status.ok()) << shown << " " << SpecialFileName(c.kind);
            EXPECT_TRUE(
                status.error().starts_with(std::string(importer.refusal) + "\r\n" + c.reason))
                << status.error();
            EXPECT_EQ(Snapshot(), before);
        }
        std::filesystem::remove_all(path);
        const Status missing = importer.import(path, 0);
        EXPECT_EQ(missing.error(), std::string(importer.refusal) + "\r\nCannot open " + shown +
                                       ": No such file or directory.");
    }
}

TEST_F(ImportLinesTest, LinesEndedByACarriageReturnAloneAreLines) {
    ASSERT_TRUE(ImportCsvFile(File("Description,Start Date,Duration\rDig,3/11/2024,1\rPour,3/12/"
                                   "2024,2\r"),
                              0)
                    .ok());
    ASSERT_EQ(Shared().TaskCount, 2);
    EXPECT_EQ(TrimBlanks(Work().current.tasks.Read(2).Description), "Pour");
    EXPECT_EQ(Work().current.tasks.Read(2).Duration, 2);
}

}  // namespace
}  // namespace kv::test
