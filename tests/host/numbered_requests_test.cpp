/*
 * Checks the exact fields that the host API puts into its numbered requests and how it reads the
 * replies. A fake host records each request and answers from a table keyed by request number.
 * Tests call the API, then compare the recorded lines or the returned records. Reading the
 * recorded requests also removes them, so each comparison covers just the calls since the one
 * before.
 */
#include <gmock/gmock.h>

#include <cstdint>

#include "host/host_api.h"
#include "support/fake_host.h"
#include "text/join.h"

namespace xinghe {
namespace {

class NumberedRequests : public testing::Test {
 protected:
  // The requests since the last call, a line each, with | for the separator.
  std::string Sent() {
    std::string lines;
    for (const FakeHost::Fields& request : host.TakeRequests())
      lines += JoinWith("|", request) + "\n";
    return lines;
  }

  FakeHost host;
  const HostApi api{FakeHost::Context()};
};

// A bar at the end of a line stands for an empty last field, so its presence matters. The fields
// p1, m9 and e7 are not passed in by these calls; the API adds them.
TEST_F(NumberedRequests, FieldsDefaultsAndEndings) {
  api.HostRequest1("a");
  api.HostRequest4();
  api.HostRequest8("a", "b", 1, -2, 3, 4);
  api.HostRequest11("123");
  api.HostRequest13("a", "b");
  api.HostRequest13("a", "b", 5, true);
  api.HostRequest15("a", "b");
  api.HostRequest16("a", "b", "c", 4, "e");
  api.HostRequest25("a", "b", "c");
  api.HostRequest35("a", "b", true, true);
  api.HostRequest45("a");
  api.HostRequest46("a", 2);
  api.HostRequest64();
  EXPECT_EQ(Sent(),
            "1|p1|a|\n"
            "4|p1\n"
            "8|p1|a|b|1|-2|3|4|0\n"
            "11|p1|123||-1|-1\n"
            "13|p1|a|b|0|0\n"
            "13|p1|a|b|5|1\n"
            "15|p1|a|b|-1|0\n"
            "16|p1|a|b|c|4|e\n"
            "25|p1|a|b|c||m9|e7|\n"
            "35|p1|a|b|1||e7|\n"
            "45|a|\n"
            "46|p1|a|2|\n"
            "64|p1|0\n");
}

TEST_F(NumberedRequests, ALongMessageHasAFieldBetweenTheIds) {
  api.HostRequest38({.first = "a"});
  EXPECT_EQ(Sent(), "38|p1|a||0" + std::string(21, '|') + "|m9||e7|\n");

  // With active set, the place where request 38 above carries m9 goes out empty, which explains
  // the two bars before z.
  LongMessage message{.first = "a", .second = "b", .number = 3, .active = true, .last = "z"};
  message.texts.front() = "c";
  message.texts.back() = "y";
  api.HostRequest47(message);
  api.HostRequest55(message);
  // Twenty bars between c and y mean 21 texts, with the empty ones keeping their places.
  const std::string fields = "|p1|a|b|3|c" + std::string(20, '|') + "y||z|e7|\n";
  EXPECT_EQ(Sent(), "47" + fields + "55" + fields);
}

TEST_F(NumberedRequests, NoTextAddsAField) {
  // The # signs around bee become full-width, so the text cannot be taken for a field separator
  // and stays one field.
  api.HostRequest17("x%@#bee#@%y", "b");
  EXPECT_EQ(Sent(), "17|p1|x%@＃bee＃@%y|b\n");
}

TEST_F(NumberedRequests, OnlyExactlyOneIsTrue) {
  EXPECT_FALSE(api.HostRequest12("a"));
  // The yes-or-no request compares the reply untrimmed, so even "1\r\n" is false, while request 14
  // hands back each reply unchanged.
  for (const std::string reply : {"1", "1\r\n", " 1", "10", "0"}) {
    host.replies["12"] = host.replies["14"] = reply;
    EXPECT_EQ(api.HostRequest12("a"), reply == "1");
    EXPECT_EQ(api.HostRequest14("a"), reply);
  }
}

TEST_F(NumberedRequests, ADiscardedReplyIsNotRead) {
  // A lambda that captures nothing is needed to convert to a plain function pointer, so the
  // counter must be static, and it is reset for repeated runs.
  static int calls;
  calls = 0;
  const HostApiEntry entry = [](const char*) {
    ++calls;
    // Address 1 is not readable, so treating this reply as a string would crash the test.
    return reinterpret_cast<const char*>(1);
  };
  // The context carries the entry point's address as a decimal number, and the API calls through
  // it.
  HostApi(Join("{api:", reinterpret_cast<std::uintptr_t>(entry), "}")).HostRequest21("a", "b");
  EXPECT_EQ(calls, 1);
}

using RecordQueries = NumberedRequests;
using testing::FieldsAre;

TEST_F(RecordQueries, EachReadsItsMembers) {
  // The replies mix forms on purpose: a count given as text reads as 12, and the id 4294967301,
  // which is 2^32 + 5, comes out as 5 in 32 bits.
  host.replies = {
      {"5", R"({id:"g",name:"云岚宗",icon:"i",owner_id:"o",joined_at:"2021-11-23T15:16:48+08:00",
                member_count:"12",max_members:300,description:"d"})"},
      {"7", R"({id:"c",name:"n",type:1,sub_type:2,parent_id:"p",owner_id:"o",private_type:3,
                speak_permission:4,application_id:"4294967301"})"},
      {"10", R"({user:{name:"n",avatar:"a"},nick:"k",joined_at:"2021-11-23T15:16:48Z",
                 roles:["a",5,"c"]})"},
      {"32", R"({username:"u",avatar:"a",id:9})"},
      {"37", R"({name:"n",ver:1.10,send:"s",receive:"r",time:"t",type:"y"})"}};

  EXPECT_THAT(api.GetGuildInfo("G"),
              FieldsAre("g", "云岚宗", "i", "o", "2021-11-23 15:16:48", 12, 300, "d"));
  EXPECT_THAT(api.GetChannelInfo("C"), FieldsAre("c", "n", 1, 2, "p", "o", 3, 4, 5));
  // The time is found only when an offset such as +08:00 follows it. With Z instead, just the date
  // and the joining space remain. The roles are joined with #, numbers included.
  EXPECT_THAT(api.GetMemberInfo("G", "U"), FieldsAre("n", "k", "a", "2021-11-23 ", "a#5#c"));
  EXPECT_THAT(api.GetBotProfile(), FieldsAre("u", "a", "9"));
  EXPECT_THAT(api.GetFrameworkInfo(), FieldsAre("n", "1.10", "s", "r", "t", "y"));
  EXPECT_EQ(Sent(), "5|p1|G\n7|p1|C\n10|p1|G|U\n32|p1\n37|p1\n");
}

TEST_F(RecordQueries, WhatIsMissingIsEmpty) {
  // The first reply lacks its closing brace, so the parse fails and even the id that was read is
  // lost.
  host.replies = {{"5", R"({id:"g")"}, {"10", R"({nick:"k",roles:[]})"}};
  // The lone space is what joins the date and the time when both are empty.
  EXPECT_THAT(api.GetGuildInfo("G"), FieldsAre("", "", "", "", " ", 0, 0, ""));
  EXPECT_THAT(api.GetMemberInfo("G", "U"), FieldsAre("", "k", "", " ", ""));
  EXPECT_THAT(HostApi("").GetBotProfile(), FieldsAre("", "", ""));
}

}  // namespace
}  // namespace xinghe
