#include "files/project_file_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

// Texts of every length, some longer than a block, each held while earlier ones are read.
std::vector<std::string> TextsToHold() {
    std::vector<std::string> texts;
    for (size_t length : {0, 1, 30, 1000, 4095, 4096, 5000, 70000, 2, 0, 17}) {
        texts.push_back(std::string(length, static_cast<char>('a' + texts.size())));
    }
    return texts;
}

TEST(ProjectFileTexts, ViewsKeepTheirTextsWhenTheHolderMovesAndAfterClearing) {
    const std::vector<std::string> texts = TextsToHold();
    std::vector<ProjectFileTexts> holders(1);
    std::vector<std::string_view> views;
    for (const std::string& text : texts) {
        views.push_back(holders[0].Hold(text));
    }
    // Moves the holder as a list of subprojects that grows does.
    for (int i = 0; i < 20; ++i) {
        holders.emplace_back();
    }
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(views[k], texts[k]) << k;
    }

    ProjectFileTexts& holder = holders[0];
    holder.Clear();
    views.clear();
    for (size_t k = texts.size(); k-- > 0;) {
        views.push_back(holder.Hold(texts[k]));
    }
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(views[k], texts[texts.size() - 1 - k]) << k;
    }
}

}  // namespace
}  // namespace kv
