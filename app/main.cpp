#include <QMessageBox>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "accessibility.h"
#include "display_text.h"
#include "exceptions.h"
#include "exercise_window.h"
#include "picture_command.h"
#include "shown_text.h"
#include "step_window.h"
#include "t_application.h"
#include "toolkit_start.h"
#include "toolkit_words.h"
#include "unit1.h"
#include "usage_text.h"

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

// What `--cwiczenie N S Q [--wyniki-na-koncu] [--z-pomocami]` asks for; none where it is not
// given. False where the three are no exercise's.
bool exercise_option(int argc, char** argv, std::optional<ExerciseWindow::Start>& start) {
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--cwiczenie") != 0) continue;
    const auto read = [&](int at, int64_t low, int64_t high, int64_t& value) {
      if (at >= argc) return false;
      const std::string_view text = argv[at];
      const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
      return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && value >= low &&
             value <= high;
    };
    int64_t n = 0, seed = 0, count = 0;
    if (!read(k + 1, kSmallestExerciseBoard, kLargestExerciseBoard, n) ||
        !read(k + 2, 1, int64_t(kLargestExerciseSeed), seed) ||
        !read(k + 3, 1, kMostExerciseQuestions, count))
      return false;
    start = ExerciseWindow::Start{int32_t(n), uint64_t(seed), int32_t(count)};
  }
  for (int k = 1; k < argc && start; ++k) {
    start->results_at_end |= std::strcmp(argv[k], "--wyniki-na-koncu") == 0;
    start->with_aids |= std::strcmp(argv[k], "--z-pomocami") == 0;
  }
  return true;
}

// The version and the description are asked for alone, and an option of the window once: what is
// wrong with a line that does otherwise, or none.
std::optional<std::string> misplaced_option(int argc, char** argv) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view option = argv[k];
    if (option == "--version") return i18n("%1 podaj bez innych argumentów", option);
    if (option == "--help" || option == "-h")
      return i18n("%1 podaj bez innych argumentów", "--help");
    if (option == "--wyniki-na-koncu" || option == "--z-pomocami") {
      bool exercise = false;
      for (int other = 1; other < argc; ++other)
        exercise |= std::strcmp(argv[other], "--cwiczenie") == 0;
      if (!exercise) return i18n("opcję %1 podaj razem z --cwiczenie", option);
    }
    for (int later = k + 1; later < argc; ++later)
      if ((option == "--krok-po-kroku" || option == "--cwiczenie") && option == argv[later])
        return i18n("opcja %1 podana dwa razy", option);
  }
  return std::nullopt;
}

// The lesson to open, `krolowe PLIK.krolowe`, and whether in the presentation,
// `krolowe --prezentacja PLIK.krolowe`; false where --prezentacja names no file.
struct LessonStart {
  QString file;
  bool present = false;
};
bool lesson_option(int argc, char** argv, std::optional<LessonStart>& start) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view argument = argv[k];
    if (argument == "--prezentacja") {
      if (k + 1 == argc || argv[k + 1][0] == '-') return false;
      start = LessonStart{QString::fromLocal8Bit(argv[++k]), true};
    } else if (argument.size() > 8 && argument.substr(argument.size() - 8) == ".krolowe" &&
               !start) {
      start = LessonStart{QString::fromLocal8Bit(argv[k]), false};
    }
  }
  return true;
}

// Once the main window is on the screen: the step window with the lesson, or an error box
// naming what is wrong with the file; in the presentation, at the lesson's first stop.
void open_lesson(const LessonStart& start) {
  StepWindow* window = Form1->OpenStepWindow(Form1->suwak->Position());
  if (const std::optional<std::string> problem = window->OpenLesson(start.file)) {
    QMessageBox::warning(window, qi18n("Otwórz lekcję"), QString::fromStdString(*problem));
    return;
  }
  if (!start.present) return;
  window->EnterPresentation();
  window->NextStop();
}

}  // namespace

int main(int argc, char** argv) {
  start_language();
  // Answered before the toolkit starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("krolowe %s\n", KROLOWE_VERSION);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(usage_text().c_str(), stdout);
    return 0;
  }
  if (const std::optional<std::string> refusal = misplaced_option(argc, argv)) {
    std::fputs(i18n("krolowe: %1 (krolowe --help)\n", *refusal).c_str(), stderr);
    return 2;
  }
  if (const std::optional<int> code = picture_command(argc, argv)) return *code;
  if (const std::optional<int> code = animation_command(argc, argv)) return *code;
  std::optional<int> step_size;
  if (!step_window_option(argc, argv, step_size)) {
    std::fputs(i18n("krolowe: po --krok-po-kroku podaj rozmiar szachownicy od 4 do 19\n").c_str(),
               stderr);
    return 2;
  }
  std::optional<LessonStart> lesson;
  if (!lesson_option(argc, argv, lesson)) {
    std::fputs(i18n("krolowe: po --prezentacja podaj plik lekcji (.krolowe)\n").c_str(), stderr);
    return 2;
  }
  std::optional<ExerciseWindow::Start> exercise;
  if (!exercise_option(argc, argv, exercise)) {
    std::fputs(i18n("krolowe: po --cwiczenie podaj rozmiar szachownicy N (od %1 do %2), ziarno S "
                    "(od 1 do 999 999 999) i liczbę pytań Q (od 1 do %3)\n",
                    kSmallestExerciseBoard, kLargestExerciseBoard, kMostExerciseQuestions)
                   .c_str(),
               stderr);
    return 2;
  }
  // Said in the program's language before the toolkit would abort in English.
  if (const std::optional<std::string> missing = missing_display_text()) {
    std::fputs(missing->c_str(), stderr);
    return 1;
  }
  ToolkitStart start;
  TApplication application(argc, argv);
  start.Started();
  install_toolkit_words();
  InstallAccessibility();
  try {
    Application->Initialize();
    Application->SetTitle(i18n("Problem n-krolowych"));
    Application->CreateForm(Form1);
    if (step_size) {
      // Once the main window is on the screen, so that this one opens in front of it.
      QTimer::singleShot(0, [size = *step_size] {
        Form1->OpenStepWindow(size ? size : Form1->suwak->Position());
      });
    }
    if (lesson) QTimer::singleShot(0, [start = *lesson] { open_lesson(start); });
    if (exercise) {
      // In front of the main window, the teacher's numbers filled in, waiting for the name.
      QTimer::singleShot(0, [start = *exercise] {
        auto* window = new ExerciseWindow(Form1->Widget(), start);
        window->show();
        window->activateWindow();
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
