#include "files/import_notice.h"

#include <algorithm>

#include "app/message_box.h"
#include "base/fixed_text.h"
#include "platform/message_box.h"

namespace kv {

void ImportNotice::AddPart(std::string text) {
    parts_.push_back(std::move(text));
}

void ImportNotice::AddLine(size_t line, std::string_view record, std::string_view what) {
    AddLines({line}, record, what);
}

void ImportNotice::AddLines(const std::vector<size_t>& lines, std::string_view record,
                            std::string_view what) {
    std::string text = lines.size() == 1 ? "line " : "lines ";
    for (size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    }
    if (!record.empty()) {
        text += ", ";
        text += record;
    }
    text += ": ";
    text += what;
    lines_.emplace_back(lines.empty() ? 0 : lines.front(), std::move(text));
}

std::string ImportNotice::LineName(std::string_view name, size_t width, size_t line,
                                   std::string_view record) {
    std::string kept = FixedLineText(name, width);
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 32; })) {
        AddLine(line, record,
                "control characters were dropped from the name '" + TrimBlanks(kept) + "'");
    }
    return kept;
}

void ImportNotice::Show() {
    std::string text;
    for (const std::string& part : parts_) {
        text += (text.empty() ? "" : "\r\n\r\n") + part;
    }
    if (!lines_.empty()) {
        std::ranges::stable_sort(lines_, {}, &std::pair<size_t, std::string>::first);
        text += (text.empty() ? "" : "\r\n\r\n") +
                std::string("These lines were taken in part or in a changed form:");
        for (const auto& line : lines_) {
            text += "\r\n" + line.second;
        }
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

}  // namespace kv
