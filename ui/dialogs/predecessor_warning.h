#pragma once
// The predecessor warning F_Warning. Nothing opens it and its controls have no actions; when
// loaded it only places and translates itself.

namespace kv {

void InstallPredecessorWarningHandlers();

}  // namespace kv
