// The plugin as a host sees it: its entry points, for as long as it is loaded.
#pragma once

#include <memory>

#include "plugin/exports.h"

namespace xinghe {

struct PluginLibrary {
  // On Windows this loads xinghe.dll from beside the program, and throws if it cannot.
  static PluginLibrary Load();

  std::shared_ptr<void> module;  // Releases the library.
  decltype(&BeeInitialize) initialize;
  decltype(&BeeEnable) enable;
  decltype(&BeeDisable) disable;
  decltype(&BeeUnload) unload;
  decltype(&BeeOpenSettings) open_settings;
  decltype(&BeeGroupMessage) group_message;
  decltype(&BeeChannelMessage) channel_message;
  decltype(&BeePrivateMessage) private_message;
  decltype(&BeeChannelLetter) channel_letter;
  decltype(&BeeGeneralEvent) general_event;
  decltype(&BeeChannelEvent) channel_event;
};

}  // namespace xinghe
