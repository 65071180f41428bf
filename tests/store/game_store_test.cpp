/*
 * Runs GameStore on real files in a scratch folder, where each unit of reads and writes is a
 * function given to Transact(). The hook files.before sees every file operation before it happens,
 * so a test can record it or throw FileError in its place. Together the tests fix when a file is
 * read again, that a refused unit leaves no trace in any file, and that a save left half done
 * comes before later units.
 */
#include "store/game_store.h"

#include <gmock/gmock.h>

#include "platform/code_pages.h"
#include "store/numbered_list.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace xinghe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Operation = WatchedFiles::Operation;

constexpr Section kFirst{"甲.ini", "s"};
constexpr Section kSecond{"乙.ini", "s"};

// The members depend on each other in order: the folder comes from scratch, and the store is built
// on files and folder, so scratch stays first and store last.
class Saving : public testing::Test {
 protected:
  std::string Read(Section section, std::string_view key, std::string_view fallback = {}) {
    // This value survives only if the unit is refused before the read, which tells a refusal from
    // a missing key, whose answer is the fallback.
    std::string value = "unreadable";
    std::ignore = store.Transact([&] { value = store.IniRead(section, key, fallback); });
    return value;
  }

  bool WriteBoth(std::string_view value) {
    return store.Transact([&] {
      store.IniWrite(kFirst, "k", value);
      store.IniWrite(kSecond, "k", value);
    });
  }

  static FolderContents Both(const std::string& value) {
    const std::string text = "[s]\r\nk=" + value + "\r\n";
    return {{"甲.ini", text}, {"乙.ini", text}};
  }

  ScratchFolder scratch;
  const Path folder = scratch.path();
  WatchedFiles files;
  GameStore store{files, folder};
};

TEST_F(Saving, ReadingCreatesNothingAndAFallbackIsOnlyForAMissingKey) {
  EXPECT_EQ(Read(kFirst, "k", "真"), "真");
  EXPECT_THAT(ReadFolder(folder), IsEmpty());
  // An empty value still makes the key present, so the next read gives "" and not the fallback.
  ASSERT_TRUE(WriteBoth(""));
  EXPECT_EQ(Read(kFirst, "k", "真"), "");
}

TEST_F(Saving, ParsesOnceAndSavesEachChangedFileOnce) {
  ASSERT_TRUE(WriteBoth("1"));
  std::vector<Operation> operations;
  files.before = [&](Operation operation, const Path&) { operations.push_back(operation); };

  ASSERT_TRUE(store.Transact([&] {
    store.IniWrite(kFirst, "k", "2");
    // A read inside the unit sees the unit's own earlier write, so j becomes 2.
    store.IniWrite(kFirst, "j", store.IniRead(kFirst, "k"));
    store.IniWrite(kSecond, "k", "1");
  }));
  EXPECT_EQ(Read(kFirst, "j"), "2");
  using enum Operation;
  // The unit stamps each file once, then writes and replaces only the first, since the second was
  // given the value it had. The last stamp belongs to the Read() above. No kRead appears, because
  // the parsed text is kept between units.
  EXPECT_THAT(operations, ElementsAre(kStamp, kStamp, kWrite, kReplace, kStamp));
}

TEST_F(Saving, NoticesAHandEditOfTheSameSizeAndADeletion) {
  ASSERT_TRUE(WriteBoth("1"));
  // The new text is as long as the old, so comparing sizes alone would miss the edit.
  WriteWholeFile(folder / u"甲.ini", "[s]\r\nk=7\r\n");
  std::filesystem::remove(folder / u"乙.ini");
  EXPECT_EQ(Read(kFirst, "k"), "7");
  EXPECT_EQ(Read(kSecond, "k"), "");
}

TEST_F(Saving, CutsNoLongValue) {
  const std::string value(300000, 'x');
  ASSERT_TRUE(WriteBoth(value));
  // Opening the folder again drops the parsed text, so the value has to come back from the disk.
  store.Open(folder);
  EXPECT_TRUE(Read(kFirst, "k") == value);
}

TEST_F(Saving, TextThatWouldChangeTheStructureFailsTheWholeUnit) {
  ASSERT_TRUE(WriteBoth("1"));
  // Each case would read back as something else: a line break or `=` splits the entry, `[` or `;`
  // turns a key into a header or a comment, outer spaces are trimmed, and a lone GBK lead byte
  // could join with the byte after it.
  const std::array<const char*, 3> cases[] = {
      {"s", "k", "1\r\nx=2"}, {"s", "k\n", "1"}, {"s\rx", "k", "1"}, {"s", "a=b", "1"},
      {"s", "[k", "1"},       {"s", ";k", "1"},  {"s]x", "k", "1"},  {"s\xD1", "k", "1"},
      {"s", "k\xD1", "1"},    {" s", "k", "1"},  {"s", "k ", "1"},   {"s", "", "1"},
  };
  for (const auto& [section, key, value] : cases) {
    EXPECT_FALSE(store.Transact([&] {
      // This write is valid and comes first, so it shows that a later bad one undoes the whole
      // unit.
      store.IniWrite(kSecond, "k", "2");
      store.IniWrite({kFirst.file, section}, key, value);
    })) << section
        << " " << key;
    EXPECT_EQ(Read(kSecond, "k"), "1");
  }
  // Reading under such a name finds nothing but does not fail the unit, or the result would be
  // "unreadable".
  EXPECT_EQ(Read({kFirst.file, " s"}, "k"), "");
  EXPECT_EQ(ReadFolder(folder), Both("1"));
}

TEST_F(Saving, AFileThatCannotBeReadIsNeverOverwritten) {
  ASSERT_TRUE(WriteBoth("1"));
  store.Open(folder);
  files.before = [](Operation operation, const Path&) {
    if (operation == Operation::kRead) throw FileError("held");
  };
  EXPECT_FALSE(WriteBoth("2"));
  // The second try must fail too: a failed read may not be remembered as an empty file, which
  // would then be written over.
  EXPECT_FALSE(WriteBoth("2"));
  EXPECT_EQ(ReadFolder(folder), Both("1"));
  files.before = nullptr;
  EXPECT_EQ(Read(kFirst, "k"), "1");
}

TEST_F(Saving, AFileSavedAsUnicodeIsLeftAsItIsAndReadAgainOnlyOnceItChanges) {
  int reads = 0;
  files.before = [&](Operation operation, const Path&) { reads += operation == Operation::kRead; };
  const std::string utf8 = GbkToUtf8("[s]\r\nk=萧炎\r\n");
  // These are a UTF-8 mark, the two UTF-16 marks, and UTF-8 without a mark, known by its content.
  for (const std::string& text : {std::string("\xEF\xBB\xBF[s]\r\nk=1\r\n"),
                                  std::string("\xFF\xFE["), std::string("\xFE\xFF"), utf8}) {
    WriteWholeFile(folder / u"甲.ini", text);
    reads = 0;
    EXPECT_FALSE(WriteBoth("2"));
    EXPECT_FALSE(WriteBoth("2"));
    // One read serves two refused units, because the refusal is remembered while the file stays
    // the same.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(ReadFolder(folder), (FolderContents{{"甲.ini", text}}));
  }
  WriteWholeFile(folder / u"甲.ini", "[s]\r\nk=萧炎\r\n");
  EXPECT_EQ(Read(kFirst, "k"), "萧炎");
  EXPECT_TRUE(WriteBoth("2"));
}

// An editor may empty or remove a file before it writes the new text.
TEST_F(Saving, AFileCaughtWhileAnEditorSavesItIsNotOverwritten) {
  const Path file = folder / u"甲.ini";
  const std::string edited = "[s]\r\nothers=1\r\n";
  for (const bool is_removed : {false, true}) {
    WriteWholeFile(file, "");
    if (is_removed) std::filesystem::remove(file);
    EXPECT_FALSE(store.Transact([&] {
      store.IniWrite(kFirst, "k", "2");
      // The edit lands after the unit has seen an empty or missing file and before its save, which
      // has to notice the change.
      WriteWholeFile(file, edited);
    }));
    EXPECT_EQ(ReadFolder(folder), (FolderContents{{"甲.ini", edited}}));
    EXPECT_EQ(Read(kFirst, "others"), "1");
  }
}

TEST_F(Saving, ASaveThatCannotBeFinishedYetHoldsBackLaterUnits) {
  ASSERT_TRUE(WriteBoth("1"));
  files.before = [](Operation operation, const Path& file) {
    if (operation == Operation::kReplace && file.filename() == u"乙.ini") throw FileError("held");
  };
  // The unit counts as made although 乙.ini still holds 1. From here on the store owes that file
  // its new text.
  EXPECT_TRUE(WriteBoth("2"));
  // Even a unit that only reads is refused, as it would otherwise see a half-saved state.
  EXPECT_EQ(Read(kSecond, "k"), "unreadable");
  EXPECT_FALSE(WriteBoth("3"));

  files.before = nullptr;
  // The first unit after the obstacle is gone finishes the old save, so the value is 2, and the
  // refused 3 is nowhere.
  EXPECT_EQ(Read(kSecond, "k"), "2");
  EXPECT_EQ(ReadFolder(folder), Both("2"));
}

TEST_F(Saving, AFileOfTheFolderIsTheSameFileByAnyPath) {
  const ScratchFolder elsewhere;
  files.host_folder = elsewhere.path();
  const std::string roundabout = Utf16ToGbk((folder / u"." / u"甲.ini").u16string());
  ASSERT_TRUE(store.Transact([&] {
    store.IniWrite(kFirst, "k", "1");
    // The detour through `.` must lead to the same document as kFirst. As two documents, the later
    // save would lose the other's key.
    store.IniWrite({store.FileAt(roundabout), "s"}, "j", "2");
    // A relative path starts at the host's folder, not at the data folder.
    store.IniWrite({store.FileAt("外.ini"), "s"}, "k", "3");
  }));
  EXPECT_EQ(ReadFolder(folder), (FolderContents{{"甲.ini", "[s]\r\nk=1\r\nj=2\r\n"}}));
  EXPECT_EQ(ReadFolder(elsewhere.path()), (FolderContents{{"外.ini", "[s]\r\nk=3\r\n"}}));
}

TEST_F(Saving, ANumberedListReusesFreeSlotsAndEndsAtAShortValue) {
  WriteWholeFile(folder / u"甲.ini", "[s]\n1=aa\n2=无\n3=bb\n4=x\n5=hidden\n");
  ASSERT_TRUE(store.Transact([&] {
    NumberedList list(store, kFirst);
    // Only aa and bb count: 无 marks a free slot, and the one-byte x ends the list before slot 5.
    EXPECT_EQ(list.Entries().size(), 2u);
    EXPECT_FALSE(list.Contains("无"));
    EXPECT_FALSE(list.Contains("hidden"));
    // Insert() takes the first free slot and does not mind that slot 3 holds bb already. The next
    // one goes over the short value in slot 4, which joins slot 5 to the list.
    EXPECT_EQ(list.Insert("bb"), 2);
    EXPECT_EQ(list.Insert("cc"), 4);
    EXPECT_EQ(list.Find("hidden"), 5);
    // Both copies go, in slots 2 and 3.
    list.Remove("bb");
    EXPECT_EQ(list.At(2) + list.At(3), "无无");
  }));
}

}  // namespace
}  // namespace xinghe
