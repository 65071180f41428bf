/*
 * Calls the real DLL through its exports: over several rounds of loading and releasing, with the
 * arguments of the different entries, and with a data file that cannot be read. What the plugin
 * sends is collected by the fake host and compared in order.
 */
#include <windows.h>

#include "windows/loaded_plugin.h"

namespace xinghe {
namespace {

using testing::ElementsAre;

using Dll = LoadedPlugin;

TEST_F(Dll, CanBeReleasedAndLoadedAgain) {
  for (int round = 0; round < 3; ++round) {
    EXPECT_THAT(plugin.initialize(nullptr), testing::StartsWith("{\"name\":\"星河问道\","));
    EXPECT_THAT(Say("100001", "获取ID"), ElementsAre("你的个人ID为：\r\n100001"));
    Release();
    // Null shows that the DLL has really left the process, so that Load starts it afresh.
    EXPECT_EQ(GetModuleHandleW(L"xinghe.dll"), nullptr);
    Load();
  }
}

// An entry that took the wrong number of arguments off the stack would wreck this function.
TEST_F(Dll, EveryEntryTakesItsArguments) {
  const std::string context = FakeHost::Context();
  EXPECT_EQ(plugin.channel_message(context.c_str(), "", "2001", "100001", "获取群聊ID", ""), 0);
  EXPECT_EQ(plugin.private_message(context.c_str(), "100002", "获取ID", ""), 0);
  EXPECT_EQ(plugin.channel_letter(context.c_str(), "3001", "", "100003", "获取ID", ""), 0);
  EXPECT_EQ(plugin.general_event(context.c_str(), "", "100004", "", "C2C_MSG_RECEIVE", ""), 0);
  EXPECT_EQ(plugin.channel_event(context.c_str(), "", "", "", "", "GUILD_CREATE", ""), 0);
  // Null arguments must be harmless too, and add nothing to the list below.
  EXPECT_EQ(plugin.group_message(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(plugin.disable(nullptr), 0);

  std::vector<std::string> sent;
  for (const FakeHost::Fields& request : host.TakeRequests()) {
    // Shorter requests have no third field to show.
    if (request.size() > 2) sent.push_back(request[0] + " " + request[2]);
  }
  EXPECT_THAT(sent, ElementsAre("33 2001", "52 100002", "3 3001", "60 100004"));
}

TEST_F(Dll, AFileThatCannotBeReadIsAFailureAndNotACrash) {
  // A folder under the file's name exists but cannot be read as a file.
  std::filesystem::create_directory(DataFolder() / u"玩家信息.ini");
  EXPECT_THAT(Say("100001", "菜单"), ElementsAre("数据保存失败，本次操作未生效，请稍后再试！"));
}

}  // namespace
}  // namespace xinghe
