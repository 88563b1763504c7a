#pragma once
// The video tutorials: after a connection check, the tutorial window on the tutorial page.

#include <cstdint>

namespace kv {

// The maker's page that the connection check asks for, and the tutorial page.
inline constexpr const char* kConnectionCheckPage = "https://example.org/";
inline constexpr const char* kTutorialPage = "https://example.org/kestrovan/video-tutorials";

void InstallVideoTutorials();
// Opens (or brings forward) the tutorial window, or says that no connection is there.
void ShowVideoTutorials();
// -1 when the connection check reaches the maker's page, else 0.
int16_t InternetAvailable();

}  // namespace kv
