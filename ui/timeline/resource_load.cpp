#include "ui/timeline/resource_load.h"

#include "base/pending.h"

namespace kv {

void ComputeResourceUsage() {
    pending("ComputeResourceUsage");
}

}  // namespace kv
