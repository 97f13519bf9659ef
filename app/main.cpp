#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "accessibility.h"
#include "exceptions.h"
#include "picture_command.h"
#include "t_application.h"
#include "toolkit_words.h"
#include "unit1.h"

namespace {

// What `--krok-po-kroku [N]` asks for: 0 for the slider's size, none where it is not given.
// False where N is no size of a board.
bool step_window_option(int argc, char** argv, std::optional<int>& size) {
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--krok-po-kroku") != 0) continue;
    size = 0;
    // An option follows, or nothing; "-1" is a size to refuse.
    const char* next = k + 1 < argc ? argv[k + 1] : nullptr;
    if (!next || (next[0] == '-' && !(next[1] >= '0' && next[1] <= '9'))) return true;
    const std::string_view text = argv[k + 1];
    int n = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), n);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || n < 4 || n > 19)
      return false;
    size = n;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before the toolkit starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("krolowe %s\n", KROLOWE_VERSION);
    return 0;
  }
  if (const std::optional<int> code = picture_command(argc, argv)) return *code;
  if (const std::optional<int> code = animation_command(argc, argv)) return *code;
  std::optional<int> step_size;
  if (!step_window_option(argc, argv, step_size)) {
    std::fprintf(stderr, "krolowe: po --krok-po-kroku podaj rozmiar szachownicy od 4 do 19\n");
    return 2;
  }
  // Said in Polish before the toolkit would abort in English.
  if (const char* missing = missing_display_text()) {
    std::fputs(missing, stderr);
    return 1;
  }
  TApplication application(argc, argv);
  install_toolkit_words();
  InstallAccessibility();
  try {
    Application->Initialize();
    Application->SetTitle("Problem n-krolowych");
    Application->CreateForm(Form1);
    if (step_size) {
      // Once the main window is on the screen, so that this one opens in front of it.
      QTimer::singleShot(0, [size = *step_size] {
        Form1->OpenStepWindow(size ? size : Form1->suwak->Position());
      });
    }
    Application->Run();
  } catch (const Exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
