// The fixtures of this folder. Their tests run once with decimal account ids, the first of which
// have only five digits, and once with 32 hexadecimal characters.
#pragma once

#include "support/game_test.h"

namespace xinghe {

enum class IdForm { kDecimal, kHexadecimal };

inline std::string IdFormName(const testing::TestParamInfo<IdForm>& info) {
  return info.param == IdForm::kDecimal ? "Decimal" : "Hexadecimal";
}

#define RUN_WITH_BOTH_ID_FORMS(Suite)                                                           \
  INSTANTIATE_TEST_SUITE_P(Ids, Suite, testing::Values(IdForm::kDecimal, IdForm::kHexadecimal), \
                           IdFormName)

class SocialTest : public GameTest, public testing::WithParamInterface<IdForm> {
 protected:
  using Notices = std::vector<Response::Notice>;

  struct Refusal {
    TestPlayer sender;
    std::string message;
    std::string reply;  // Empty for silence.
  };

  // Of level 30, which is enough for everything here.
  TestPlayer Adept(std::string_view name) {
    const std::string id = GetParam() == IdForm::kDecimal
                               ? ToText(++count_ * 11111)
                               : Join("ABCDEF0123456789ABCDEF01234567", 10 + ++count_);
    return NewPlayer(name, id).With(kLevel, 30);
  }

  // Each message gets its reply, notifies nobody and changes nothing.
  void ExpectRefusals(std::initializer_list<Refusal> refusals) {
    const auto before = Files();
    for (const auto& [sender, message, reply] : refusals) {
      const Response response = sender.Say(message);
      EXPECT_THAT(response, reply.empty() ? IsSilent() : Replies(reply)) << message;
      EXPECT_EQ(response.notices, Notices{}) << message;
    }
    EXPECT_EQ(Files(), before);
  }

  // `notices` are all the notices.
  static void ExpectReply(const Response& response, std::string_view body, const Notices& notices) {
    EXPECT_THAT(response, Replies(body));
    EXPECT_EQ(response.notices, notices);
  }

 private:
  int count_ = 0;
};

// 云岚宗 with a master, a vice master and a plain member, and a player outside it.
class SectTest : public SocialTest {
 protected:
  static constexpr char kSect[] = "云岚宗";
  static constexpr char kNoSect[] = "\r\n您还未加入宗门，发送[宗门列表]查看心仪的宗门势力吧！";

  SectTest() {
    master.With(kPoints, 100).Say("创建宗门*云岚宗");
    Admit(vice);
    Admit(member);
    master.Say("宗门任职*" + vice.id());
  }

  void Admit(const TestPlayer& player) {
    player.Say("加入宗门*云岚宗");
    EXPECT_THAT(master.Say("接受宗门1"), Answers("【成功入宗】"));
  }
  std::string Roster() { return Stored(kSectMembers, kSect); }

  TestPlayer master = Adept("云韵");
  TestPlayer vice = Adept("云棱");
  TestPlayer member = Adept("纳兰");
  TestPlayer outsider = Adept("萧炎");
};

}  // namespace xinghe
