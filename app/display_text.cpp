#include "display_text.h"

#include <cstdlib>

namespace {

const char* set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

const std::string kWhatToDo =
    "Uruchom program na pulpicie albo na ekranie wirtualnym: xvfb-run -a krolowe\n"
    "Bez ekranu obraz lub animację przeszukiwania zapisują polecenia krolowe --obraz i "
    "krolowe --animacja (zob. man krolowe).\n";

}  // namespace

std::optional<std::string> missing_display_text() {
  // A platform asked for by name (offscreen, a framebuffer) needs neither.
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return std::nullopt;
  return "krolowe: brak ekranu, na którym można pokazać okno (nie ustawiono DISPLAY ani "
         "WAYLAND_DISPLAY).\n" +
         kWhatToDo;
}

std::string unreachable_display_text() {
  std::string named;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* value = set(name))
      named += std::string(named.empty() ? "" : ", ") + name + "=„" + value + "”";
  return "krolowe: nie można połączyć się z ekranem, na którym miałoby się pokazać okno" +
         (named.empty() ? std::string() : " (" + named + ")") + ".\n" + kWhatToDo;
}
