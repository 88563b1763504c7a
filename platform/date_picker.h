#pragma once
// A date picker: one date (a whole day number) that the user picks from a drop-down calendar.
// Writing Value fires Change as the setter rules say; the handler learns whether the user
// picked the date or code set it, so a window can react to the user's choice alone.

#include <functional>
#include <string>

#include "platform/control.h"

namespace kv {

enum class ChangeSource { Code, User };

class DatePicker : public Control {
  public:
    DatePicker(Form& form, std::string name, int index = -1);

    // A day number since 1899-12-30; the time of day is dropped.
    double Value() const { return value_; }
    // Fires Change (source Code) when the day differs.
    void SetValue(double date);

    std::function<void(ChangeSource source)> onChange;

    // The user picks a date: Change fires with source User when the day differs.
    bool pickDate(double date);

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;

  private:
    void Store(double date, ChangeSource source);

    double value_ = 0;
    double designValue_ = 0;
};

}  // namespace kv
