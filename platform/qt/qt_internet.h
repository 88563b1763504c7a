#pragma once
// The real internet: a page's host is asked for a connection on a helper thread that the
// window waits for at most a few seconds, and pages open in the user's web browser.

#include "platform/internet.h"

namespace kv {

class QtInternet : public InternetService {
  public:
    bool CanReach(std::string_view url) override;
    void OpenInBrowser(std::string_view url) override;
};

}  // namespace kv
