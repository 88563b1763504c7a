#include "tests/support/case_name.h"

#include <cctype>

namespace kv::test {

std::string CaseName(size_t row, std::string_view about) {
    constexpr size_t kLongest = 40;
    std::string name = std::to_string(row);
    bool gap = true;
    for (char c : about) {
        if (name.size() >= kLongest) {
            break;
        }
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap) {
                name += '_';
            }
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

}  // namespace kv::test
