#include "files/import_notice.h"

#include <algorithm>

#include "app/message_box.h"
#include "base/fixed_text.h"
#include "platform/message_box.h"

namespace kv {

void ImportNotice::AddPart(std::string text) {
    parts_.push_back(std::move(text));
}

void ImportNotice::AddLine(std::string_view where, std::string_view what) {
    lines_ += "\r\n";
    lines_ += where;
    lines_ += ": ";
    lines_ += what;
}

std::string ImportNotice::LineName(std::string_view name, size_t width, std::string_view where) {
    std::string kept = FixedLineText(name, width);
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 32; })) {
        AddLine(where, "control characters were dropped from the name '" + TrimBlanks(kept) + "'");
    }
    return kept;
}

void ImportNotice::Show() const {
    std::string text;
    for (const std::string& part : parts_) {
        text += (text.empty() ? "" : "\r\n\r\n") + part;
    }
    if (!lines_.empty()) {
        text += (text.empty() ? "" : "\r\n\r\n") +
                std::string("These lines were taken in part or in a changed form:") + lines_;
    }
    if (!text.empty()) {
        ShowMessage(text, buttons::kOkOnly, "Note");
    }
}

std::string FieldsPastTheEndText(const std::vector<std::string>& names) {
    std::string text = "it ends before its ";
    for (size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return text + (names.size() == 1 ? " field, which was read as empty"
                                     : " fields, which were read as empty");
}

std::string FileLinesText(const std::vector<size_t>& lineNumbers) {
    std::string text = lineNumbers.size() == 1 ? "line " : "lines ";
    for (size_t i = 0; i < lineNumbers.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(lineNumbers[i]);
    }
    return text;
}

}  // namespace kv
