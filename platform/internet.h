#pragma once
// The user's internet, as the program uses it: whether a web page's host answers at all, and
// the user's own web browser that shows a page. The headless one answers what a test set and
// records the pages it was asked to open; it never touches the network.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

class InternetService {
  public:
    virtual ~InternetService() = default;
    // True when a connection to the page's host can be made; gives up within a few seconds.
    virtual bool CanReach(std::string_view url) = 0;
    // Shows the page in the user's web browser.
    virtual void OpenInBrowser(std::string_view url) = 0;
};

class HeadlessInternet : public InternetService {
  public:
    bool CanReach(std::string_view url) override {
        probed.emplace_back(url);
        return connected;
    }
    void OpenInBrowser(std::string_view url) override { opened.emplace_back(url); }

    bool connected = false;
    std::vector<std::string> probed;
    std::vector<std::string> opened;
};

}  // namespace kv
