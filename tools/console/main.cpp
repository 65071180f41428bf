// The terminal host: plays the plugin without a chat platform. Like any host it keeps the game's
// data in config/星河问道 beside its own program file.
#include <exception>

#include "console/session.h"
#include "console/terminal.h"
#include "text/join.h"

namespace xinghe {
namespace {

void Play(const PluginLibrary& plugin) {
  Session session(plugin);
  const bool is_interactive = IsInteractive();
  if (is_interactive) Print(session.Greeting());
  while (true) {
    if (is_interactive) Print(session.Prompt());
    const auto line = ReadLine();
    // A piped line is shown as if it had been typed, which makes the output a transcript.
    if (line && !is_interactive) Print(Join(session.Prompt(), *line, "\n"));
    if (!line || !session.Handle(*line)) return;
  }
}

}  // namespace
}  // namespace xinghe

int main() try {
  const auto plugin = xinghe::PluginLibrary::Load();
  plugin.initialize("");
  plugin.enable("");
  xinghe::Play(plugin);
  plugin.disable("");
  plugin.unload("");
} catch (const std::exception& error) {
  xinghe::Print(xinghe::Join(error.what(), "\n"));
  return 1;
}
