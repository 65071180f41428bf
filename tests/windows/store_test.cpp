/*
 * Tries the store on real Windows files, beside the system's own profile functions and with files
 * that are held, read-only or named in unusual ways. The fixture's Write and Read make one
 * transaction each, and its result tells whether the store could save. Hold() plays another
 * program that has the file open, which keeps the store from replacing it until the handle is
 * closed. The last test concerns floating-point arithmetic and uses no store.
 */
#include <gmock/gmock.h>
#include <windows.h>

#include "platform/code_pages.h"
#include "platform/system_files.h"
#include "store/game_store.h"
#include "support/scratch_folder.h"

namespace xinghe {
namespace {

constexpr Section kLevels{"玩家.ini", "等级"};

class WindowsStore : public testing::Test {
 protected:
  bool Write(std::string_view key, std::string_view value) {
    return store.Transact([&] { store.IniWrite(kLevels, key, value); });
  }

  std::string Read(std::string_view key) {
    std::string value;
    EXPECT_TRUE(store.Transact([&] { value = store.IniRead(kLevels, key); }));
    return value;
  }

  // As an editor or a scanner does: others may read the file, but not replace it.
  HANDLE Hold() const {
    return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                       nullptr);
  }

  // The order matters: the store is built from the folder and the file system, so they come first
  // and outlive it.
  ScratchFolder scratch;
  const Path file = scratch.path() / u"玩家.ini";
  SystemFiles files;
  GameStore store{files, scratch.path()};
};

TEST_F(WindowsStore, SharesItsFilesWithTheProfileFunctions) {
  // The profile functions ending in A read bytes in the system's code page, and 936 is the one for
  // GBK.
  ASSERT_EQ(GetACP(), 936u);
  const std::string path = Utf16ToGbk(file.u16string());
  // The value holds an equals sign and a two-byte character whose second byte is that of a closing
  // bracket.
  ASSERT_TRUE(Write("萧炎", "a=b|\x81]"));
  char value[32];
  GetPrivateProfileStringA("等级", "萧炎", "", value, sizeof value, path.c_str());
  EXPECT_STREQ(value, "a=b|\x81]");

  ASSERT_TRUE(WritePrivateProfileStringA("等级", "薰儿", "九段", path.c_str()));
  EXPECT_EQ(Read("薰儿"), "九段");
  ASSERT_TRUE(Write("萧炎", "2"));
  EXPECT_EQ(ReadWholeFile(file), "[等级]\r\n萧炎=2\r\n薰儿=九段\r\n");
}

TEST_F(WindowsStore, OutwaitsAFileThatIsHeldBriefly) {
  ASSERT_TRUE(Write("k", "1"));
  const HANDLE held = Hold();
  EXPECT_FALSE(Write("k", "2"));
  // The failed write leaves the old text and no staged file beside it.
  EXPECT_EQ(ReadFolder(scratch.path()), (FolderContents{{"玩家.ini", "[等级]\r\nk=1\r\n"}}));

  // Lets go once the new text is staged, when the store is about to replace the file.
  struct Holder {
    HANDLE held;
    Path staged;
  } holder{held, Path(file) += ".staged"};
  const auto let_go = [](void* argument) WINAPI -> DWORD {
    const auto& [held, staged] = *static_cast<Holder*>(argument);
    while (GetFileAttributesW(staged.c_str()) == INVALID_FILE_ATTRIBUTES) Sleep(1);
    // Gives the store time to meet the held file, so that its success shows that it tried again.
    Sleep(30);
    return CloseHandle(held);
  };
  const HANDLE thread = CreateThread(nullptr, 0, let_go, &holder, 0, nullptr);
  EXPECT_TRUE(Write("k", "3"));
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  EXPECT_EQ(Read("k"), "3");
}

TEST_F(WindowsStore, KnowsItsOwnFilesInAnySpelling) {
  ASSERT_TRUE(store.Transact([&] { store.IniWrite({"BOSS.ini", "s"}, "k", "1"); }));
  const std::string folder = Utf16ToGbk(scratch.path().u16string());
  ASSERT_TRUE(store.Transact([&] {
    // Mixed and doubled separators, a step through a folder that does not exist and other letter
    // case still lead to the store's own name.
    EXPECT_EQ(store.FileAt(folder + "/none/..\\\\boss.INI"), "BOSS.ini");
    EXPECT_EQ(store.FileAt(folder + "\\新.ini"), "新.ini");
  }));
}

TEST_F(WindowsStore, ReachesAFileOutsideItsFolder) {
  const ScratchFolder elsewhere;
  const std::string path = Utf16ToGbk((elsewhere.path() / u"外.ini").u16string());
  // The second spelling begins as a network path does.
  for (const std::string& spelling : {path, R"(\\?\)" + path}) {
    EXPECT_TRUE(store.Transact([&] {
      const std::string name = store.FileAt(spelling);
      // Both spellings append to one entry, so it ends as xx if they reach the same file.
      store.IniWrite({name, "s"}, "k", store.IniRead({name, "s"}, "k") + "x");
      store.IniWrite(kLevels, "k", spelling);
    }));
  }
  EXPECT_EQ(ReadFolder(elsewhere.path()), (FolderContents{{"外.ini", "[s]\r\nk=xx\r\n"}}));

  // A file that is missing reads as empty; only a missing folder tells that it cannot be saved.
  const std::string unsavable = Utf16ToGbk((elsewhere.path() / u"没有" / u"外.ini").u16string());
  EXPECT_TRUE(store.Transact([&] {
    EXPECT_TRUE(store.HasFolder(store.FileAt(path)));
    EXPECT_TRUE(store.HasFolder("新.ini"));
    EXPECT_FALSE(store.HasFolder(store.FileAt(unsavable)));
  }));
}

TEST_F(WindowsStore, AHeldOrReadOnlyFileFailsOnlyTheUnitsThatChangeIt) {
  // BOSS.ini could be written, but it shares a transaction with the held file, so it must not
  // appear at all.
  const auto write_two = [&] {
    return store.Transact([&] {
      store.IniWrite({"BOSS.ini", "s"}, "k", "2");
      store.IniWrite(kLevels, "k", "2");
    });
  };
  ASSERT_TRUE(Write("k", "1"));
  const HANDLE held = Hold();
  EXPECT_FALSE(write_two());
  EXPECT_EQ(Read("k"), "1");
  CloseHandle(held);

  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(write_two());
  EXPECT_EQ(Read("k"), "1");
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(ReadFolder(scratch.path()), (FolderContents{{"玩家.ini", "[等级]\r\nk=1\r\n"}}));
}

// The x87 unit would keep more bits of the product, and miss the whole number.
TEST(WindowsArithmetic, HasDoublePrecisionAndNoMore) {
  // Volatile keeps the compiler from working this out beforehand. The exact product is 1 - 2^-54,
  // which rounds to 1 in a double.
  volatile double third = 1.0 / 3;
  EXPECT_EQ(3 * third - 1, 0.0);
}

}  // namespace
}  // namespace xinghe
