/*
 * Pins down how the language files in the program folder turn a text into its translation. The
 * tests write a PText.lng there and ask two lookups with different rules: TranslateText takes the
 * first match of the same case and trims what it cannot translate, while TranslateWord takes the
 * last match in any case, lowers it and returns an unmatched text untouched. Of the two, just
 * TranslateText obeys the shared switch, which the fixture turns on.
 */
#include "app/text_translation.h"

#include <gtest/gtest.h>

#include <string>

#include "app/shared_state.h"
#include "tests/app/app_test.h"
#include "tests/support/special_files.h"

namespace kv {
namespace {

class TextTranslationTest : public test::AppTest {
  protected:
    TextTranslationTest() { State().TextTranslationOn = -1; }

    void Write(const char* name, const std::string& content) { WriteProgramFile(name, content); }
};

TEST_F(TextTranslationTest, FilesArePresentOnlyWhenBothCanBeRead) {
    EXPECT_FALSE(TranslationFilesPresent());
    // File names match in any letter case, and an empty file counts as present.
    Write("pforms.LNG", "");
    EXPECT_FALSE(TranslationFilesPresent());
    Write("PTEXT.lng", "");
    EXPECT_TRUE(TranslationFilesPresent());
}

TEST_F(TextTranslationTest, FolderPipeOrHugeLanguageFileTranslatesNothingAndNeverWaits) {
    for (test::SpecialFile kind : test::kSpecialFiles) {
        Write("PForms.lng", "");
        // The content has an entry for Save, so a lookup that read it would answer Sichern.
        test::MakeSpecialFile(program.Folder() / "PText.lng", kind, "m1\tSave\tSichern\r\n");
        EXPECT_FALSE(TranslationFilesPresent()) << test::SpecialFileName(kind);
        EXPECT_EQ(TranslateText("Save"), "Save");
        EXPECT_EQ(TranslateWord("Save"), "Save");
    }
}

TEST_F(TextTranslationTest, TextLookupTakesTheFirstExactMatchBeforeTheEndLine) {
    Write("PText.lng",
          "Heading line without tabs\r\n"
          "one tab only\tSave\r\n"
          "m1\t  Save  \t  Sichern  \r\n"
          "m2\tSave\tSpeichern\r\n"
          "m3\tsave\tklein\r\n"
          "End Text Translation\r\n"
          "m4\tOpen\tOeffnen\r\n");
    EXPECT_EQ(TranslateText("  Save "), "Sichern");
    EXPECT_EQ(TranslateText("SAVE"), "SAVE");
    // The entry for Open stands after the end line, where this lookup has stopped.
    EXPECT_EQ(TranslateText("Open"), "Open");
    EXPECT_EQ(TranslateText(" Close "), "Close");
}

TEST_F(TextTranslationTest, WordLookupTakesTheLastMatchInAnyCaseInLowerCase) {
    Write("PText.lng",
          "m1\tSave\tSichern\r\n"
          "m2\t SAVE \t Speichern Jetzt \r\n"
          "End Text Translation\r\n"
          "m4\tOpen\t\xC3"
          "ffnen\n");
    EXPECT_EQ(TranslateWord("  save"), "speichern jetzt");
    // This lookup reads on past the end line; the byte C3 lowers to E3, as in Windows-1252.
    EXPECT_EQ(TranslateWord("Open"),
              "\xE3"
              "ffnen");
    EXPECT_EQ(TranslateWord(" Close "), " Close ");
}

TEST_F(TextTranslationTest, TranslationRunsToTheEndOfTheLineAndMayBeEmpty) {
    Write("PText.lng",
          "a\tTabs\tone\ttwo \r\n"
          "b\tBlank\t   \r\n");
    // The first two tabs part the fields; the third stays in the translation.
    EXPECT_EQ(TranslateText("Tabs"), "one\ttwo");
    EXPECT_EQ(TranslateWord("Tabs"), "one\ttwo");
    EXPECT_EQ(TranslateText("Blank"), "");
    EXPECT_EQ(TranslateWord("Blank"), "");
}

TEST_F(TextTranslationTest, SwitchedOffTextLookupOnlyTrims) {
    Write("PText.lng", "a\tSave\tSichern\r\n");
    State().TextTranslationOn = 0;
    EXPECT_EQ(TranslateText(" Save  "), "Save");
    // The message lookup leaves the switch to its caller.
    EXPECT_EQ(TranslateWord("Save"), "sichern");
}

TEST_F(TextTranslationTest, MissingOrDamagedFilesGiveTheTextBack) {
    EXPECT_EQ(TranslateText(" Save "), "Save");
    EXPECT_EQ(TranslateWord(" Save "), " Save ");
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL, where a plain literal would end.
    Write("PText.lng", "\t\t\r\n\0\t\x01\tx\r\nz\tSa"s);
    EXPECT_EQ(TranslateText("Save"), "Save");
    EXPECT_EQ(TranslateText(""), "");
    EXPECT_EQ(TranslateWord(" Sa"), " Sa");
}

}  // namespace
}  // namespace kv
