// The eleven entry points that the host calls; exports.def gives them the host's names. Every
// argument is a GBK text that stays the host's, and null reads as the empty text. The unnamed
// arguments are not used. No exception leaves an entry point, and all but the first return 0.
#pragma once

#include "platform/calling_convention.h"

extern "C" {

using HostText = const char*;

HostText XINGHE_STDCALL BeeInitialize(HostText);
int XINGHE_STDCALL BeeEnable(HostText);
int XINGHE_STDCALL BeeDisable(HostText);
int XINGHE_STDCALL BeeUnload(HostText);
int XINGHE_STDCALL BeeOpenSettings(HostText);

int XINGHE_STDCALL BeeGroupMessage(HostText context, HostText group, HostText sender,
                                   HostText message, HostText);
int XINGHE_STDCALL BeeChannelMessage(HostText context, HostText, HostText channel, HostText sender,
                                     HostText message, HostText);
int XINGHE_STDCALL BeePrivateMessage(HostText context, HostText sender, HostText message, HostText);
int XINGHE_STDCALL BeeChannelLetter(HostText context, HostText target, HostText, HostText sender,
                                    HostText message, HostText);
int XINGHE_STDCALL BeeGeneralEvent(HostText context, HostText, HostText target, HostText,
                                   HostText event_type, HostText);
int XINGHE_STDCALL BeeChannelEvent(HostText, HostText, HostText, HostText, HostText, HostText,
                                   HostText);

}  // extern "C"
