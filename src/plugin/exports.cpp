#include "plugin/exports.h"

#include <functional>
#include <string>

#include "plugin/plugin.h"

namespace {

using xinghe::Intake;
using xinghe::Plugin;

// Made by the first call, outside the loader's lock, and destroyed when the library is released.
Plugin& ThePlugin() {
  static Plugin plugin(xinghe::CreatePlatform());
  return plugin;
}

// Runs the body of an entry point. The host could neither catch an exception nor use a report.
int Enter(auto body) noexcept {
  try {
    std::invoke(body, ThePlugin());
  } catch (...) {
  }
  return 0;
}

// The host may reuse its buffers as soon as the plugin calls it.
std::string CopyHostText(HostText text) { return text ? text : ""; }

int Receive(auto process, auto... texts) noexcept {
  return Enter([&](Plugin& plugin) { (plugin.intake().*process)(CopyHostText(texts)...); });
}

}  // namespace

HostText XINGHE_STDCALL BeeInitialize(HostText) {
  HostText report = "";
  Enter([&](Plugin& plugin) { report = plugin.InitializePlugin(); });
  return report;
}

int XINGHE_STDCALL BeeEnable(HostText) { return Enter(&Plugin::EnablePlugin); }

int XINGHE_STDCALL BeeDisable(HostText) { return Enter(&Plugin::DisablePlugin); }

int XINGHE_STDCALL BeeUnload(HostText) { return Enter(&Plugin::UnloadPlugin); }

int XINGHE_STDCALL BeeOpenSettings(HostText) { return Enter(&Plugin::OpenSettingsWindows); }

int XINGHE_STDCALL BeeGroupMessage(HostText context, HostText group, HostText sender,
                                   HostText message, HostText) {
  return Receive(&Intake::ProcessGroupMessage, context, group, sender, message);
}

int XINGHE_STDCALL BeeChannelMessage(HostText context, HostText, HostText channel, HostText sender,
                                     HostText message, HostText) {
  return Receive(&Intake::ProcessGroupMessage, context, channel, sender, message);
}

int XINGHE_STDCALL BeePrivateMessage(HostText context, HostText sender, HostText message,
                                     HostText) {
  return Receive(&Intake::ProcessPrivateMessage, context, sender, message);
}

int XINGHE_STDCALL BeeChannelLetter(HostText context, HostText target, HostText, HostText sender,
                                    HostText message, HostText) {
  return Receive(&Intake::ProcessChannelPrivateMessage, context, target, sender, message);
}

int XINGHE_STDCALL BeeGeneralEvent(HostText context, HostText, HostText target, HostText,
                                   HostText event_type, HostText) {
  return Receive(&Intake::ProcessGeneralEvent, context, target, event_type);
}

// No event of a guild concerns the game.
int XINGHE_STDCALL BeeChannelEvent(HostText, HostText, HostText, HostText, HostText, HostText,
                                   HostText) {
  return 0;
}
