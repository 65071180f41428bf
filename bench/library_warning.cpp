/*
 * Puts itself in place of std::cerr's buffer, gathers characters into lines and hands each to the
 * former buffer, adding a note after one that has the warning.
 */
#include "bench/library_warning.h"

#include <iostream>
#include <string_view>

namespace xinghe {
namespace {

constexpr std::string_view kWarning = "Library was built as DEBUG";
constexpr std::string_view kNote =
    "(That is Google Benchmark's own build. This benchmark is compiled optimized and times each "
    "command itself, so the tables below are unaffected.)\n";

}  // namespace

LibraryWarningNote::LibraryWarningNote() : passed_to_(std::cerr.rdbuf(this)) {}

LibraryWarningNote::~LibraryWarningNote() {
  // An unfinished last line still goes out before the former buffer returns.
  PassOn();
  std::cerr.rdbuf(passed_to_);
}

// A line is held until it is whole, because the stream is flushed after every insertion.
int LibraryWarningNote::overflow(int character) {
  if (traits_type::eq_int_type(character, traits_type::eof()))
    return traits_type::not_eof(character);
  line_.push_back(traits_type::to_char_type(character));
  if (character == '\n') PassOn();
  return character;
}

// Leaves a partial line held: passing it on here could split the warning, and the search in PassOn
// would miss it.
int LibraryWarningNote::sync() { return passed_to_->pubsync(); }

void LibraryWarningNote::PassOn() {
  passed_to_->sputn(line_.data(), std::ssize(line_));
  if (line_.find(kWarning) != std::string::npos) passed_to_->sputn(kNote.data(), std::ssize(kNote));
  line_.clear();
  passed_to_->pubsync();
}

}  // namespace xinghe
