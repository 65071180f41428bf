/*
 * Checks that asking for the settings again spares the windows still open, and that a window whose
 * file cannot be read stays away alone.
 */
#include "store/settings/settings_test.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsLifecycle = SettingsTest;

TEST_F(SettingsLifecycle, AskingAgainKeepsOpenWindowsAndLoadsClosedOnes) {
  EXPECT_THAT(toolkit.Titles(), ElementsAre(kOwnerWindowTitle, ""));
  Page("按钮设置").Field("指令").Type("签到");
  toolkit.Find(kOwnerWindowTitle).Close();
  // Stored while the owner window is closed, so the box can show it only if that window is loaded
  // anew.
  Store(kOwner, "100001");

  BeeOpenSettings("");
  EXPECT_THAT(toolkit.Titles(), ElementsAre(kOwnerWindowTitle, ""));
  EXPECT_EQ(Page("按钮设置").Field("指令").text, "签到");
  EXPECT_EQ(toolkit.Find(kOwnerWindowTitle).inside().Field("设置主人：").text, "100001");

  BeeUnload("");
  EXPECT_THAT(toolkit.Titles(), IsEmpty());
}

TEST_F(SettingsLifecycle, AWindowThatCannotBeLoadedDoesNotOpen) {
  // A folder in the place of the file makes reading it fail.
  std::filesystem::create_directory(DataFolder() / u"黑名单.ini");
  Reopen();
  EXPECT_EQ(Message(), "星河问道: 读取失败");
  EXPECT_THAT(toolkit.Titles(), ElementsAre(kOwnerWindowTitle));
}

}  // namespace
}  // namespace xinghe
