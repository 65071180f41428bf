// The process that has loaded the plugin, and starting others.
#pragma once

#include <cstdint>
#include <string>

namespace xinghe {

class Processes {
 public:
  virtual ~Processes() = default;

  // 0 if there is none to be had.
  virtual std::uint32_t QueryProcessId() = 0;
  // The full path of the host's program; empty if it cannot be found out.
  virtual std::u16string ExecutablePath() = 0;
  // Without a window, without our handles and without waiting. A failure is not reported.
  virtual void StartHidden(std::u16string command_line) = 0;
};

// Windows only.
class SystemProcesses final : public Processes {
 public:
  std::uint32_t QueryProcessId() override;
  std::u16string ExecutablePath() override;
  void StartHidden(std::u16string command_line) override;
};

}  // namespace xinghe
