/*
 * Checks how the user's documents folder is found from the desktop's user-dirs.dirs file, the
 * environment and the home folder, in that order of preference. Each test builds a small home in a
 * temporary folder and passes the locator a lookup into a map, so the variables it asks for come
 * from the test and not from the machine. The tests change the map or write the file, then compare
 * the path located.
 */
#include "program/documents_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class DocumentsFolder : public ::testing::Test {
  protected:
    DocumentsFolder() {
        fs::create_directories(home / ".config");
        fs::create_directories(home / "Dokumente");
        fs::create_directories(home / "elsewhere");
        environment["HOME"] = home.string();
    }

    // Opening the stream empties an existing file, so a second call replaces the first one's
    // lines. The stream is a temporary, closed at the end of its statement, so the text is on disk
    // before the folder is located.
    void WriteUserDirs(const fs::path& configFolder, const std::string& lines) {
        fs::create_directories(configFolder);
        std::ofstream(configFolder / "user-dirs.dirs") << lines;
    }

    fs::path Located() {
        return LocateDocumentsFolder([this](const char* name) -> std::optional<std::string> {
            auto found = environment.find(name);
            // A name not in the map reads as unset, which differs from set but empty.
            if (found == environment.end()) {
                return std::nullopt;
            }
            return found->second;
        });
    }

    test::TempFolder temp;
    // Built from temp, so it must stay declared after it.
    const fs::path home = temp / "home";
    std::map<std::string, std::string> environment;
};

TEST_F(DocumentsFolder, TheDesktopsUserDirsNameItRelativeToHomeOrWhole) {
    WriteUserDirs(home / ".config",
                  "# written by the desktop\n"
                  "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // Names another folder that exists, so the test passes only if the file wins over the
    // variable.
    environment["XDG_DOCUMENTS_DIR"] = (home / "elsewhere").string();
    EXPECT_EQ(Located(), home / "Dokumente");
    WriteUserDirs(home / ".config",
                  "XDG_DOCUMENTS_DIR=\"" + (home / "elsewhere/").string() + "\"\n");
    // The line ends in a slash and the result must not: paths compare element by element, and a
    // trailing slash would make them differ.
    EXPECT_EQ(Located(), home / "elsewhere");
}

TEST_F(DocumentsFolder, TheConfigurationFolderOfTheEnvironmentHoldsUserDirs) {
    WriteUserDirs(home / ".config", "XDG_DOCUMENTS_DIR=\"$HOME/elsewhere\"\n");
    // The two files name different existing folders, so the result shows which one was read.
    WriteUserDirs(temp / "config", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    environment["XDG_CONFIG_HOME"] = (temp / "config").string();
    EXPECT_EQ(Located(), home / "Dokumente");
}

TEST_F(DocumentsFolder, WithoutUserDirsTheEnvironmentNamesIt) {
    environment["XDG_DOCUMENTS_DIR"] = (home / "Dokumente").string();
    EXPECT_EQ(Located(), home / "Dokumente");
}

TEST_F(DocumentsFolder, AMissingOrUnnamedFolderGivesHomeAndNoHomeGivesNothing) {
    EXPECT_EQ(Located(), home);
    // "Gone" is never created, so the name is passed over for home.
    WriteUserDirs(home / ".config", "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n");
    EXPECT_EQ(Located(), home);
    environment.erase("HOME");
    EXPECT_EQ(Located(), fs::path());
}

}  // namespace
}  // namespace kv
