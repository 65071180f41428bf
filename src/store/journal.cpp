#include "store/journal.h"

#include "platform/code_pages.h"

namespace xinghe {
namespace {

constexpr std::u16string_view kStagedExtension = u".staged";
constexpr std::u16string_view kMarkerName = u"unfinished-save";

Path Staged(Path file) { return file += kStagedExtension; }

// The marker holds one UTF-8 path a line.
std::string FormatMarker(std::span<const Path> files) {
  std::string text;
  for (const Path& file : files) text += Utf16ToUtf8(file.u16string()) + '\n';
  return text;
}

std::vector<Path> ParseMarker(std::string_view text) {
  std::vector<Path> files;
  for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
    files.emplace_back(Utf8ToUtf16(text.substr(0, end)));
  }
  return files;
}

// The identity is left out: some network drives give a new one each time, and no save would pass.
bool LooksUnedited(const std::optional<FileStamp>& then, const std::optional<FileStamp>& now) {
  if (!then || !now) return !then && !now;
  return then->size == now->size && then->write_time == now->write_time;
}

bool Succeeds(auto operation) {
  try {
    operation();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void Journal::Recover() {
  if (is_tidy_) return;
  if (files_->Stamp(Marker())) Finish(ParseMarker(files_->Read(Marker())));
  for (const Path& file : files_->List(folder_)) {
    if (file.extension() == kStagedExtension) files_->Remove(file);
  }
  is_tidy_ = true;
}

std::vector<FileStamp> Journal::Save(std::span<const Change> changes) {
  std::vector<FileStamp> stamps;
  try {
    for (const Change& change : changes) {
      stamps.push_back(files_->Write(Staged(Full(change.file)), change.text));
    }
    // Staging takes time, so this comes last. After the marker, a file that cannot be replaced
    // would hold up every later unit.
    for (const Change& change : changes) {
      if (!LooksUnedited(change.stamp, files_->StampIfReplaceable(Full(change.file)))) {
        throw FileError("edited since it was read");
      }
    }
    if (changes.size() == 1) {
      files_->Replace(Staged(Full(changes[0].file)), Full(changes[0].file));
    } else {
      ReplaceTogether(changes);
    }
  } catch (...) {
    for (const Change& change : changes) {
      Succeeds([&] { files_->Remove(Staged(Full(change.file))); });
    }
    is_tidy_ = false;
    Succeeds([&] { Recover(); });
    throw;
  }
  return stamps;
}

Path Journal::Marker() const { return folder_ / kMarkerName; }

void Journal::ReplaceTogether(std::span<const Change> changes) {
  std::vector<Path> files;
  for (const Change& change : changes) files.push_back(change.file);
  const std::string list = FormatMarker(files);
  const std::string_view marker_text[] = {list};
  files_->Write(Staged(Marker()), marker_text);
  files_->Replace(Staged(Marker()), Marker());

  // There is no way back from here, so a failure is no longer the caller's.
  is_tidy_ = Succeeds([&] { Finish(files); });
  Succeeds([&] { Recover(); });
}

void Journal::Finish(std::span<const Path> files) {
  for (const Path& file : files) {
    const Path staged = Staged(Full(file));
    if (files_->Stamp(staged)) files_->Replace(staged, Full(file));
  }
  files_->Remove(Marker());
}

}  // namespace xinghe
