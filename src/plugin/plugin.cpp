#include "plugin/plugin.h"

#include <tuple>

#include "store/tables/seeding.h"

namespace xinghe {
namespace {

// The host expects the line break raw, not escaped.
constexpr char kPluginInfo[] =
    "{\"name\":\"星河问道\",\"author\":\"风过竹林听雨\",\"ver\":\"1.0\","
    "\"text\":\"看不懂\r\n欢迎使用\"}";

}  // namespace

Plugin::Plugin(Platform platform)
    : platform_(std::move(platform)),
      store_(*platform_.files, DataFolder()),
      intake_(store_, *platform_.clock, *platform_.dice) {
  if (platform_.toolkit) settings_.emplace(*platform_.toolkit, store_, *platform_.clock);
}

const char* Plugin::InitializePlugin() {
  const Path folder = DataFolder();
  // Without the folder every save fails, and the players are told so.
  platform_.files->CreateDirectoryTree(folder);
  store_.Open(folder);
  return kPluginInfo;
}

void Plugin::EnablePlugin() {
  // The host takes no report of a failure. The next enable tries again.
  std::ignore = store_.Transact([this] { SeedDefaultTables(store_); });
}

void Plugin::DisablePlugin() {
  if (settings_) settings_->Close();
}

void Plugin::OpenSettingsWindows() {
  if (settings_) settings_->Open();
}

Path Plugin::DataFolder() const { return platform_.files->HostFolder() / u"config" / u"星河问道"; }

}  // namespace xinghe
