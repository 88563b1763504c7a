#pragma once
// Errors are values: a result holds either a value or a reason the user can read.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace kv {

// Reading the value of a failed result is a programming error: it stops the program with the
// reason, in every build type, instead of reading an empty value.
[[noreturn]] inline void FailValueOfError(const std::string& error) {
    std::fprintf(stderr, "kestrovan: the value of a failed result was read: %s\n", error.c_str());
    std::abort();
}

struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return checked(); }
    T& value() & { return checked(); }
    T&& value() && { return std::move(checked()); }
    const T& operator*() const& { return checked(); }
    T& operator*() & { return checked(); }
    const T* operator->() const { return &checked(); }
    T* operator->() { return &checked(); }
    const std::string& error() const { return error_; }

  private:
    const T& checked() const {
        if (!value_) {
            FailValueOfError(error_);
        }
        return *value_;
    }
    T& checked() {
        if (!value_) {
            FailValueOfError(error_);
        }
        return *value_;
    }

    std::optional<T> value_;
    std::string error_;
};

// A result without a value: success or a reason.
class [[nodiscard]] Status {
  public:
    Status() = default;
    Status(Error error) : failed_(true), error_(std::move(error.message)) {}
    static Status Ok() { return {}; }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

  private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace kv
