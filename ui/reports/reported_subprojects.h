#pragma once
// How the reports walk the subprojects: each loaded in turn while the one the user works on
// is kept aside and made current again afterwards.

#include <cstdint>
#include <functional>

namespace kv {

// The order a walk meets the subprojects in: by number, or as the summary lists them.
enum class SubprojectOrder { ByNumber, AsListed };

// Which subprojects a walk loads and how.
struct SubprojectWalk {
    // Every subproject, or only the kept one.
    bool all = false;
    SubprojectOrder order = SubprojectOrder::ByNumber;
    // CurrentSubproject names the loaded subproject while it is reported.
    bool makesCurrent = false;
};

// The current subproject while a report loads others: stored when made (unless the caller
// knows its slot is up to date), made current and loaded again when it goes.
class KeptSubproject {
  public:
    enum class Storing { Store, AlreadyStored };

    explicit KeptSubproject(Storing storing = Storing::Store);
    ~KeptSubproject();
    KeptSubproject(const KeptSubproject&) = delete;
    KeptSubproject& operator=(const KeptSubproject&) = delete;

    int16_t Number() const { return number_; }

    // Loads each subproject of the walk in turn and runs report with it.
    void ForEach(const SubprojectWalk& walk,
                 const std::function<void(int16_t subproject)>& report) const;

  private:
    int16_t number_;
};

// One walk with the current subproject kept around it.
void ForEachReportedSubproject(const SubprojectWalk& walk,
                               const std::function<void(int16_t subproject)>& report);

}  // namespace kv
