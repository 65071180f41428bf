// Restarting the host program from inside it.
#pragma once

#include "platform/processes.h"

namespace xinghe {

// Starts a hidden command interpreter that ends the host by force and then starts its program
// again. Returns at once; if the interpreter cannot be started, the host just keeps running.
void RestartHost(Processes& processes);

}  // namespace xinghe
