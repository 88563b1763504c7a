#pragma once
// A folder and a file name (UTF-8, as the system holds them) in each script a user's files
// may be named in, beyond what Windows-1252 holds.

namespace kv::test {

struct ScriptName {
    const char* script;
    const char* folder;
    const char* name;
};

inline constexpr ScriptName kScriptNames[] = {
    {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB5\xD0\xBA\xD1\x82",
     "\xD0\xBF\xD0\xBB\xD0\xB0\xD0\xBD"},
    {"Greek", "\xCE\x88\xCF\x81\xCE\xB3\xCE\xB1",
     "\xCF\x83\xCF\x87\xCE\xAD\xCE\xB4\xCE\xB9\xCE\xBF"},
    {"CJK", "\xE9\xA1\xB9\xE7\x9B\xAE", "\xE8\xAE\xA1\xE5\x88\x92"},
    {"Emoji", "\xF0\x9F\x93\x81", "\xF0\x9F\x8F\xA0plan"},
};

}  // namespace kv::test
