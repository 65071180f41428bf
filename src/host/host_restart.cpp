#include "host/host_restart.h"

#include "platform/code_pages.h"

namespace xinghe {
namespace {

std::u16string Quoted(const std::u16string& text) { return u'"' + text + u'"'; }

}  // namespace

void RestartHost(Processes& processes) {
  const std::uint32_t id = processes.QueryProcessId();
  const std::u16string path = processes.ExecutablePath();
  if (path.empty()) return;  // The host would be ended and never come back.
  const std::u16string name = path.substr(path.rfind(u'\\') + 1);

  const std::u16string victim =
      id != 0 ? u"/pid " + GbkToUtf16(std::to_string(id)) : u"/im " + Quoted(name);
  // `start` takes its first quoted argument for the window's title.
  processes.StartHidden(u"cmd /c taskkill /f " + victim + u" &start \"\" " +
                        Quoted(id != 0 ? path : name) + u" &exit");
}

}  // namespace xinghe
