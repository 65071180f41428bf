// Everything the plugin takes from the machine it runs on.
#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/dice.h"
#include "platform/file_system.h"
#include "platform/window_toolkit.h"

namespace xinghe {

struct Platform {
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Dice> dice;
  std::shared_ptr<WindowToolkit> toolkit;  // Null on a system that shows no windows.
};

// The product links system_platform.cpp. The tests link a definition of their own in its place,
// which lets them fail a file operation, set the clock and script the rolls behind the exports.
Platform CreatePlatform();

}  // namespace xinghe
