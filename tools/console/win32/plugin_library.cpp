/*
 * Loads xinghe.dll and finds its entry points by name, so that the caller gets either a full table
 * of functions or an exception.
 */
#include "console/plugin_library.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace xinghe {

PluginLibrary PluginLibrary::Load() {
  const HMODULE module = LoadLibraryW(L"xinghe.dll");
  if (!module) throw std::runtime_error("cannot load xinghe.dll");
  // Paired with FreeLibrary before the first lookup, so that a throw from a missing export also
  // unloads the DLL.
  PluginLibrary library{.module = {module, FreeLibrary}};

  const auto find = [module]<typename Entry>(Entry& entry, const char* name) {
    // The type comes from the field alone; a field that differs from the export's real signature
    // still compiles.
    entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    if (!entry) throw std::runtime_error(std::string("xinghe.dll does not export ") + name);
  };
  // GetProcAddress compares bytes, so these literals must compile to the encoding of the DLL's
  // export names.
  find(library.initialize, "Bee_初始化");
  find(library.enable, "Bee_插件被启用");
  find(library.disable, "Bee_插件被禁用");
  find(library.unload, "Bee_插件被卸载");
  find(library.open_settings, "Bee_插件设置");
  find(library.group_message, "Bee_收到群聊消息");
  find(library.channel_message, "Bee_收到频道消息");
  find(library.private_message, "Bee_收到私聊消息");
  find(library.channel_letter, "Bee_收到频道私信");
  find(library.general_event, "Bee_收到通常事件");
  find(library.channel_event, "Bee_收到频道事件");
  return library;
}

}  // namespace xinghe
