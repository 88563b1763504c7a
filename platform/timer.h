#pragma once
// The timer control: fires Timer every Interval milliseconds while it is enabled and its
// window is loaded, when pending events run. Setting Enabled or Interval starts the count
// again.

#include <functional>
#include <string>

#include "platform/control.h"

namespace kv {

class Timer : public Control {
  public:
    Timer(Form& form, std::string name, int index = -1);
    ~Timer() override;

    // Milliseconds; 0 stops the timer. Values outside 0 to 65535 are brought into range.
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    std::function<void()> onTimer;

    // Called by the pending-events service when the timer is due.
    void Fire();

    void KeepDesignValues() override;
    void RestoreDesignValues() override;
    void CopyPropertiesFrom(const Control& other) override;
    void FormLoaded() override { Rearm(); }
    void FormUnloading() override;
    void Detach() override;

  protected:
    void EnabledChanged() override { Rearm(); }

  private:
    void Rearm();

    int interval_ = 0;
    int designInterval_ = 0;
};

}  // namespace kv
