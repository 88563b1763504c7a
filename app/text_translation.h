#pragma once
// Translation of the texts the program sets at run time, through PText.lng. Nothing is held
// in memory: every call reads the file afresh. Translation is on only when both language
// files were present at start-up (TextTranslationOn of the shared state).

#include <string>
#include <string_view>

namespace kv {

// Both language files can be opened for reading.
bool TranslationFilesPresent();

// The translation of the first line (before the "End Text Translation" line) whose English
// text equals the text exactly, both trimmed of blanks; otherwise the text trimmed of blanks.
std::string TranslateText(std::string_view text);

// The message lookup: the translation of the last line of the whole file whose English text
// equals the text ignoring letter case and surrounding blanks, trimmed and in lower case;
// otherwise the text unchanged. It does not test the translation switch; its caller does.
std::string TranslateWord(std::string_view text);

}  // namespace kv
