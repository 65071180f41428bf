#include "platform/platform.h"
#include "platform/system_files.h"

namespace xinghe {

Platform CreatePlatform() {
  return {.files = std::make_shared<SystemFiles>(),
          .clock = std::make_shared<SystemClock>(),
          .dice = std::make_shared<SystemDice>(),
          .toolkit = CreateSystemToolkit()};
}

}  // namespace xinghe
