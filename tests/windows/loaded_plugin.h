// The fixture of a test of the real DLL: it is loaded, initialized and enabled on an empty data
// folder beside the test program.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "console/plugin_library.h"
#include "platform/system_files.h"
#include "support/fake_host.h"
#include "support/scratch_folder.h"

namespace xinghe {

class LoadedPlugin : public testing::Test {
 protected:
  LoadedPlugin() {
    std::filesystem::remove_all(DataFolder().parent_path());
    Load();
  }
  ~LoadedPlugin() override { Release(); }

  static Path DataFolder() { return SystemFiles().HostFolder() / u"config" / u"星河问道"; }

  void Load() {
    plugin = PluginLibrary::Load();
    plugin.initialize("");
    plugin.enable(FakeHost::Context().c_str());
  }

  void Release() {
    if (plugin.module) plugin.unload("");
    plugin = {};
  }

  // The answers to a message in a group.
  std::vector<std::string> Say(const std::string& sender, const std::string& message) {
    plugin.group_message(FakeHost::Context().c_str(), "GROUP1", sender.c_str(), message.c_str(),
                         "");
    std::vector<std::string> answers;
    for (const FakeHost::Fields& request : host.TakeRequests()) {
      if (request[0] == "33") answers.push_back(request[3]);
    }
    return answers;
  }

  FakeHost host;
  PluginLibrary plugin{};
};

}  // namespace xinghe
