/*
 * Builds the Polish messages for a start without a usable display, from three environment
 * variables read through one helper. Both messages end with the same advice on where else to run
 * the program.
 */
#include "display_text.h"

#include <cstdlib>

#include "translation.h"

namespace {

const char* set(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable gives null just as an unset one does, so callers need only one test.
  return value && *value ? value : nullptr;
}

std::string what_to_do() {
  return i18n(
      "Uruchom program na pulpicie albo na ekranie wirtualnym: xvfb-run -a krolowe\n"
      "Bez ekranu obraz lub animację przeszukiwania zapisują polecenia krolowe --obraz i "
      "krolowe --animacja (zob. man krolowe).\n");
}

}  // namespace

std::optional<std::string> missing_display_text() {
  // A platform asked for by name (offscreen, a framebuffer) needs neither.
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return std::nullopt;
  return i18n(
             "krolowe: brak ekranu, na którym można pokazać okno (nie ustawiono DISPLAY ani "
             "WAYLAND_DISPLAY).\n") +
         what_to_do();
}

std::string unreachable_display_text() {
  std::string named;
  // With DISPLAY=:0 and QT_QPA_PLATFORM=xcb this gives DISPLAY=„:0”, QT_QPA_PLATFORM=„xcb”; with
  // none set, the text without a bracket is used.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* value = set(name))
      named += (named.empty() ? "" : ", ") + i18n("%1=„%2”", name, value);
  return (named.empty()
              ? i18n("krolowe: nie można połączyć się z ekranem, na którym miałoby się pokazać "
                     "okno.\n")
              : i18n("krolowe: nie można połączyć się z ekranem, na którym miałoby się pokazać "
                     "okno (%1).\n",
                     named)) +
         what_to_do();
}
