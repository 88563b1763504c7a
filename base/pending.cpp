#include "base/pending.h"

namespace kv {

void pending(const char* /*name*/) {}

}  // namespace kv
