#pragma once
// Texts are Windows-1252 bytes inside the program; the window boundary speaks UTF-8.
//
// A path may hold characters that Windows-1252 lacks. In a path text each such character is
// a mark byte (0x81, undefined in Windows-1252) and the four hex digits of each of its UTF-16
// units, so the path survives the program's joining, splitting, case mapping and stored
// files, and a path that Windows-1252 can hold keeps exactly its Windows-1252 bytes. A byte of
// a name that is not UTF-8 (as an older system wrote it) is marked as the unit 0xDC00 plus the
// byte, a low surrogate alone, which no character's mark is: the text names that file again
// and never the file of the character the byte would be in Latin-1.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The character of one byte.
char32_t CodePointOfCp1252Byte(unsigned char byte);
// The byte that a path text starts each marked character with (see above).
inline constexpr char kPathMark = '\x81';
// Marked characters come back as themselves and a marked byte as that byte: as the system names
// the file.
std::string Utf8FromCp1252(std::string_view text);
// The same for a window, which takes UTF-8 alone: a marked byte shows as "\xFF" (its value).
std::string ShownUtf8FromCp1252(std::string_view text);
// A character that Windows-1252 lacks, or a malformed UTF-8 sequence, becomes "?".
std::string Cp1252FromUtf8(std::string_view text);
// The characters of a UTF-8 text; a malformed sequence is U+FFFD.
std::u32string CharactersOfUtf8(std::string_view utf8);
// The byte of a character; nothing where Windows-1252 lacks it.
std::optional<char> Cp1252ByteOf(char32_t character);
// The first character of a UTF-8 text that Windows-1252 lacks (U+FFFD for a malformed
// sequence); 0 when Windows-1252 holds them all.
char32_t FirstCharacterCp1252Lacks(std::string_view utf8);
// One character as UTF-8.
std::string Utf8OfCharacter(char32_t character);
// True when the bytes are UTF-8 throughout (shortest forms, no surrogates).
bool IsUtf8(std::string_view bytes);
// A file-system path (UTF-8 where the system's names are) as a path text: nothing is lost, a
// character Windows-1252 lacks is marked, and so is each byte that is not UTF-8.
std::string PathTextFromUtf8(std::string_view utf8);
// A file-system path as a path text, for the program's texts and messages.
std::string PathText(const std::filesystem::path& path);
// A path text as the text of a name that the program stores or prints (a subproject's name, a
// report's heading): each marked character becomes "?", as a typed character that
// Windows-1252 lacks does, so no mark reaches a record, a report or an exported file.
std::string PlainTextOf(std::string_view pathText);
// The same in a field of fixed length, cut or padded with blanks as FixedText does.
std::string FixedPathText(std::string_view text, size_t length);
// The first marked character or byte of a path text as a window shows it; empty where the text
// has none: what PlainTextOf loses first.
std::string FirstMarkedShown(std::string_view pathText);

}  // namespace kv
