#pragma once
// Steps run where a folder's permissions hold: root may read, write and search any folder, so a
// test run as root checks a refusal in a child that runs as another user.

#include <filesystem>
#include <functional>
#include <string>

namespace kv::test {

// A parent for temporary folders that any user can search, whatever TMPDIR is (the test
// command's own temporary folder is its user's alone).
std::filesystem::path FolderAnyUserReaches();

// What the step returns, run in a forked child that is not root: where this process is root the
// child runs as the user and group nobody. A child that cannot change its user, whose step
// throws, or that dies, fails the test; the child never goes on into the rest of the test run.
std::string AsAUserOtherThanRoot(const std::function<std::string()>& step);

}  // namespace kv::test
