/*
 * Fills the table with entry points linked into the program itself, so nothing is loaded and
 * `module` stays empty, which callers can test for.
 */
#include "console/plugin_library.h"

namespace xinghe {

PluginLibrary PluginLibrary::Load() {
  return {.initialize = BeeInitialize,
          .enable = BeeEnable,
          .disable = BeeDisable,
          .unload = BeeUnload,
          .open_settings = BeeOpenSettings,
          .group_message = BeeGroupMessage,
          .channel_message = BeeChannelMessage,
          .private_message = BeePrivateMessage,
          .channel_letter = BeeChannelLetter,
          .general_event = BeeGeneralEvent,
          .channel_event = BeeChannelEvent};
}

}  // namespace xinghe
