#include "platform/window_toolkit.h"

namespace xinghe {

std::shared_ptr<WindowToolkit> CreateSystemToolkit() { return nullptr; }

}  // namespace xinghe
