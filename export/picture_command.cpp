#include "picture_command.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "exceptions.h"
#include "fast_search.h"
#include "gif_animation.h"
#include "method_texts.h"
#include "slide_layout.h"
#include "step_animation.h"
#include "step_jump.h"
#include "step_picture.h"
#include "step_session.h"
#include "translation.h"
#include "variant_arguments.h"
#include "walk_frames.h"
#include "write_target.h"

namespace {

constexpr int kDelayCs = 50;  // two steps a second

int fail(std::string message, int code) {
  // The window asks for a number to be typed; a command is given one. The other languages'
  // words for it serve both.
  if (program_speaks_polish())
    for (size_t at; (at = message.find("Wpisz numer")) != std::string::npos;)
      message.replace(at, 5, "Podaj");
  std::fputs(i18n("krolowe: %1\n", message).c_str(), stderr);
  return code;
}

// Counts without reporting to a window.
class QuietSearch : public FastSearch {
 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t) override {}
};

// To the place typed: for the walk, a node near the root walked to, rather than counting a large
// board's tree first; for another method, its check, which follows from K. The exit code where
// the number is none of the method's.
std::optional<int> reach(StepSession& session, SearchMethod method, const SearchVariant& variant,
                         const char* typed) {
  session.SetMethod(method);
  session.SetVariant(variant);
  const StepSession::Outcome reached = session.WalkToTypedNode(typed);
  if (!reached.message.empty()) return fail(refused("K", typed, reached.message), 2);
  return std::nullopt;
}

// What both commands take: N, then `others` arguments, then options in any order: --metoda M,
// --opis (the step's words under the picture), --rozmiar SZERxWYS, the variant's --test LISTA,
// --w-przod, --najmniej-wolnych, --kolejnosc K and --ustaw W:K,… and, for an animation, --krok
// jeden|krolowa|rozwiazanie. The exit code where they are wrong.
struct Common {
  int32_t n = 0;
  SearchMethod method = kDefaultMethod;
  SearchVariant variant;
  bool words = false;
  StepSession::StepSize step = StepSession::StepSize::Node;
  QSize size;  // empty: the views' usual size
};
std::optional<int> read_common(int argc, char** argv, int others, const std::string& usage,
                               bool steps, Common& common) {
  const int plain = 3 + others;
  if (argc < plain) return fail(usage, 2);
  for (int k = plain; k < argc; ++k) {
    const std::string_view option = argv[k];
    const bool variant_valued =
        option == "--test" || option == "--kolejnosc" || option == "--ustaw";
    const bool valued = option == "--metoda" || option == "--rozmiar" ||
                        (steps && option == "--krok") || variant_valued;
    const bool flag = option == "--opis" || option == "--w-przod" || option == "--najmniej-wolnych";
    // Given twice, which one was meant is not known.
    for (int before = plain; before < k; ++before)
      if ((valued || flag) && option == argv[before])
        return fail(i18n("opcja %1 podana dwa razy", option), 2);
    if (option == "--opis") {
      common.words = true;
    } else if (option == "--w-przod") {
      common.variant.forward_checking = true;
    } else if (option == "--najmniej-wolnych") {
      common.variant.fewest_free_first = true;
    } else if (variant_valued && k + 1 < argc) {
      const std::string_view value = argv[++k];
      const std::optional<std::string> wrong =
          option == "--test"        ? read_test_parts(value, common.variant)
          : option == "--kolejnosc" ? read_column_order(value, common.variant)
                                    : read_fixed_queens(value, common.variant);
      if (wrong) return fail(*wrong, 2);
    } else if (!valued) {
      return fail(i18n("nieznana opcja „%1”; %2", option, usage), 2);
    } else if (k + 1 == argc) {
      return fail(
          option == "--metoda" ? i18n("po --metoda podaj z-powrotami, bez-powrotow lub permutacje")
          : option == "--rozmiar" ? i18n("po --rozmiar podaj SZERxWYS, na przykład 1920x1080")
          : option == "--krok"    ? i18n("po --krok podaj jeden, krolowa lub rozwiazanie")
                                  : i18n("po %1 podaj jej wartość", option),
          2);
    } else if (option == "--rozmiar") {
      const std::optional<SlideSize> size = slide_size_of(argv[++k]);
      if (!size) return fail(slide_size_error(argv[k]), 2);
      common.size = QSize(size->width, size->height);
    } else if (option == "--metoda") {
      const std::optional<SearchMethod> method = method_of_option(argv[++k]);
      if (!method) return fail(unknown_method_text(argv[k]), 2);
      common.method = *method;
    } else {
      const std::string_view step = argv[++k];
      if (step == "jeden") {
        common.step = StepSession::StepSize::Node;
      } else if (step == "krolowa") {
        common.step = StepSession::StepSize::Queen;
      } else if (step == "rozwiazanie") {
        common.step = StepSession::StepSize::Solution;
      } else {
        return fail(i18n("nieznany krok „%1”: podaj jeden, krolowa lub rozwiazanie", step), 2);
      }
    }
  }
  const std::optional<uint64_t> n = whole_number(argv[2]);
  if (!n || *n < 4 || *n > 19)
    return fail(refused("N", argv[2], i18n("rozmiar szachownicy musi być liczbą od 4 do 19")), 2);
  common.n = int32_t(*n);
  if (common.variant.standard()) return std::nullopt;
  // A variant changes backtracking, and must be a search of this board.
  if (common.method != SearchMethod::Backtracking)
    return fail(i18n("wariant przeszukiwania zmienia tylko metodę z-powrotami: pomiń --metoda"), 2);
  if (const std::optional<std::string> refusal = variant_refusal(common.n, common.variant))
    return fail(*refusal, 2);
  return std::nullopt;
}

// Before any work, the file's name: a suffix alone would make a hidden file, which no one looks
// for, and a name that cannot take the file is said at once. The exit code where it is refused.
std::optional<int> refuse_file(const char* name) {
  if (QFileInfo(QString::fromLocal8Bit(name)).completeBaseName().isEmpty())
    return fail(i18n("„%1”: podaj nazwę pliku przed jego rozszerzeniem", name), 2);
  if (const std::optional<std::string> refusal = write_target_refusal(name))
    return fail(*refusal, 1);
  return std::nullopt;
}

// Reads the board's pictures; the exit code where one cannot be read.
std::optional<int> load(WalkFrames& frames, int32_t n) {
  try {
    frames.Load(n);
  } catch (const Exception& error) {
    return fail(error.Message, 1);
  }
  return std::nullopt;
}

// The toolkit's warnings (a runtime folder not set, fonts looked for) say nothing to the
// command's user, who reads its own lines: only its critical and fatal messages are printed.
void only_serious(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The platform of the commands: no display is needed, nor used where there is one.
int& without_display(int& argc) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(&only_serious);
  return argc;
}

// The toolkit and the search of a command.
struct Offscreen {
  Offscreen(int& argc, char** argv, int32_t n)
      : start(without_display(argc), argv),
        session(
            tables, [this](int32_t size) { return tables.count_table(size); }, n) {
    session.SetSize(n);
  }
  QApplication start;
  QuietSearch tables;
  StepSession session;
};

}  // namespace

std::optional<int> animation_command(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--animacja") != 0) return std::nullopt;
  Common common;
  if (const std::optional<int> code = read_common(
          argc, argv, 3,
          i18n("po --animacja podaj rozmiar szachownicy N, numer węzła K, liczbę kroków L i plik "
               ".gif, i opcjonalnie --metoda M, --krok jeden|krolowa|rozwiazanie, --opis i "
               "--rozmiar SZERxWYS"),
          true, common))
    return *code;
  const std::optional<uint64_t> steps = whole_number(argv[4]);
  if (!steps || *steps < 1 || *steps > kLongestAnimation)
    return fail(
        refused("L", argv[4], i18n("liczba kroków musi być liczbą od 1 do %1", kLongestAnimation)),
        2);
  const QString file = QString::fromLocal8Bit(argv[5]);
  if (!file.endsWith(".gif", Qt::CaseInsensitive))
    return fail(i18n("nazwa pliku animacji musi się kończyć .gif"), 2);
  if (const std::optional<int> code = refuse_file(argv[5])) return *code;

  Offscreen run(argc, argv, common.n);
  if (const std::optional<int> code = reach(run.session, common.method, common.variant, argv[3]))
    return *code;
  WalkFrames frames({.tree = true, .status = common.words, .size = common.size});
  if (const std::optional<int> code = load(frames, common.n)) return *code;
  QRect changed;
  const QImage& first = frames.Frame(run.session, changed);
  GifAnimation animation(file, first.size(), kDelayCs);
  bool written = animation.Add(first);
  // A step a frame, of the size asked for, up to the walk's end.
  run.session.set_step_size(common.step);
  uint64_t step = 0;
  for (; written && step < *steps && !run.session.at_end(); ++step) {
    if (!run.session.Step(true).moved) break;
    written = animation.Add(frames.Frame(run.session, changed), changed);
  }
  if (!written || !animation.Finish())
    return fail(
        i18n("nie udało się zapisać animacji do pliku „%1”: %2", argv[5], animation.Error()), 1);
  // Fewer steps than asked are said, though the animation is whole.
  if (step < *steps) std::fputs(i18n("krolowe: %1\n", walk_ended_text(step)).c_str(), stderr);
  return 0;
}

std::optional<int> picture_command(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--obraz") != 0) return std::nullopt;
  Common common;
  if (const std::optional<int> code = read_common(
          argc, argv, 2,
          i18n("po --obraz podaj rozmiar szachownicy N, numer węzła K i plik (.png, .jpg, .svg lub "
               ".pdf), i opcjonalnie --metoda M, --opis i --rozmiar SZERxWYS"),
          false, common))
    return *code;
  const QString file = QString::fromLocal8Bit(argv[4]);
  const std::optional<PictureFormat> format = picture_format(file);
  if (!format)
    return fail(i18n("nazwa pliku musi się kończyć %1", translated(kPictureSuffixes)), 2);
  if (const std::optional<int> code = refuse_file(argv[4])) return *code;

  Offscreen run(argc, argv, common.n);
  if (const std::optional<int> code = reach(run.session, common.method, common.variant, argv[3]))
    return *code;
  WalkFrames frames;
  if (const std::optional<int> code = load(frames, common.n)) return *code;
  const PlaceView shown = frames.Show(run.session);
  const PictureTexts words{QString::fromStdString(shown.status),
                           QString::fromStdString(shown.explanation)};
  const PictureTexts* texts = common.words ? &words : nullptr;
  PictureLayout layout = views_layout(frames.board(), frames.tree(), texts);
  if (common.size.isValid()) {
    // Laid out for the size, the tree then shown again for its room there.
    layout = slide_layout(common.size, common.n, true, texts, frames.board().font());
    fit_views(layout, frames.board(), frames.tree());
    frames.Show(run.session);
  }
  if (const std::optional<std::string> failure =
          save_step_picture(frames.board(), frames.tree(), texts, layout, file, *format))
    return fail(i18n("nie udało się zapisać obrazu do pliku „%1”: %2", argv[4], *failure), 1);
  return 0;
}
