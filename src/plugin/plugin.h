// The plugin's lifecycle. This is the one place that owns the long-lived objects and wires them.
#pragma once

#include <optional>

#include "intake/intake.h"
#include "platform/platform.h"
#include "store/game_store.h"
#include "store/settings/settings_windows.h"

namespace xinghe {

class Plugin {
 public:
  // Touches no file.
  explicit Plugin(Platform platform);

  // Creates the data folder and gives the plugin's report to the host, which stays valid for good.
  const char* InitializePlugin();
  void EnablePlugin();
  void DisablePlugin();
  void UnloadPlugin() { DisablePlugin(); }
  void OpenSettingsWindows();

  Intake& intake() { return intake_; }

 private:
  Path DataFolder() const;

  Platform platform_;
  GameStore store_;
  Intake intake_;
  std::optional<SettingsWindows> settings_;  // Only with a toolkit.
};

}  // namespace xinghe
