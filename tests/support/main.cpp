// Runs the tests. GoogleTest would show the GBK texts of a failure as escapes, so failures are
// printed here instead, as UTF-8.
#include <gmock/gmock.h>

#include <cstdio>

#include "platform/code_pages.h"

namespace {

// Undoes GoogleTest's \xB0 escapes, and the "" that it puts between one and a hexadecimal digit.
std::string Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (text.starts_with("\\x") && text.size() >= 4 && std::isxdigit(text[2] & 0xFF) &&
        std::isxdigit(text[3] & 0xFF)) {
      plain += static_cast<char>(std::stoi(std::string(text.substr(2, 2)), nullptr, 16));
      text.remove_prefix(text.substr(4).starts_with("\" \"") ? 7 : 4);
    } else {
      plain += text.front();
      text.remove_prefix(1);
    }
  }
  return plain;
}

class ReadablePrinter : public testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    std::printf("%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "",
                result.line_number(), xinghe::GbkToUtf8(Unescape(result.message())).c_str());
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    if (test.result()->Failed()) std::printf("FAILED %s.%s\n", test.test_suite_name(), test.name());
    std::fflush(stdout);
  }

  void OnTestProgramEnd(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() == 0) {
      std::printf("No test matches --gtest_filter=%s; --gtest_list_tests lists them all\n",
                  GTEST_FLAG_GET(filter).c_str());
    } else {
      std::printf("%d passed, %d failed\n", tests.successful_test_count(),
                  tests.failed_test_count());
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new ReadablePrinter);
  const int status = RUN_ALL_TESTS();
  // A filter that selects nothing has a name wrong, and must not pass for a run without failures.
  const bool ran_none = testing::UnitTest::GetInstance()->test_to_run_count() == 0;
  return ran_none && !GTEST_FLAG_GET(list_tests) ? 1 : status;
}
