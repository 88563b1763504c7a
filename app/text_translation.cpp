/*
 * Finds translations by scanning the text language file from the top and comparing the source
 * fields. TranslateText stops at its first match, while TranslateWord folds case and reads on to
 * the end. When the file gives no lines or none matches, both fall back on the text they were
 * given.
 */
#include "app/text_translation.h"

#include "app/language_files.h"
#include "app/shared_state.h"
#include "app/text_helpers.h"

namespace kv {

bool TranslationFilesPresent() {
    return LanguageFileReadable(kFormsLanguageFile) && LanguageFileReadable(kTextLanguageFile);
}

std::string TranslateText(std::string_view text) {
    std::string result = TrimBlanks(text);
    // Tested before the read, so that no file is read while translation is off.
    if (Shared().TextTranslationOn == 0) {
        return result;
    }
    std::optional<std::vector<std::string>> lines = ReadLanguageFile(kTextLanguageFile);
    if (!lines) {
        return result;
    }
    for (const std::string& line : *lines) {
        if (line.find("End Text Translation") != std::string::npos) {
            break;
        }
        std::optional<LanguageLine> fields = SplitLanguageLine(line);
        if (fields && TrimBlanks(fields->source) == result) {
            return TrimBlanks(fields->translation);
        }
    }
    return result;
}

std::string TranslateWord(std::string_view text) {
    std::string result(text);
    std::optional<std::vector<std::string>> lines = ReadLanguageFile(kTextLanguageFile);
    if (!lines) {
        return result;
    }
    const std::string wanted = ToLowerCp1252(TrimBlanks(text));
    for (const std::string& line : *lines) {
        std::optional<LanguageLine> fields = SplitLanguageLine(line);
        if (fields && ToLowerCp1252(TrimBlanks(fields->source)) == wanted) {
            // No return here: a later match replaces an earlier one, so "Ja" followed by "Jawohl"
            // ends as "jawohl".
            result = ToLowerCp1252(TrimBlanks(fields->translation));
        }
    }
    return result;
}

}  // namespace kv
