/*
 * Answers two command-line requests without showing a window: --obraz draws one node of a search
 * as a picture, --animacja a run of steps from such a node as a GIF. Each returns nothing when the
 * first argument is not its own, and otherwise an exit code: 0 when the file is written, 1 when
 * drawing or writing fails, 2 when the request is wrong. Sizes, methods and file names are checked
 * before the toolkit starts. Then a session goes to the node typed, and views never shown draw
 * where it stands.
 */
#include "picture_command.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "check_tree.h"
#include "exceptions.h"
#include "fast_search.h"
#include "gif_animation.h"
#include "method_texts.h"
#include "step_board.h"
#include "step_board_view.h"
#include "step_jump.h"
#include "step_picture.h"
#include "step_session.h"
#include "step_tree.h"
#include "step_tree_view.h"

namespace {

constexpr int kSide = 480;    // the board and the tree at the step window's usual size
constexpr int kDelayCs = 50;  // two steps a second

// Hands the code back, so that a caller reports and leaves in one statement.
int fail(const std::string& message, int code) {
  std::fprintf(stderr, "krolowe: %s\n", message.c_str());
  return code;
}

// Counts without reporting to a window.
class QuietSearch : public FastSearch {
 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t) override {}
};

// To the node typed: one near the root walked to, rather than counting a large board's tree
// first. The exit code where the number is none of the walk's.
std::optional<int> reach_node(StepSession& session, const char* typed) {
  // Text that is no number, 0, and numbers past the limit go on to GoToTypedNode, which finds the
  // node or says what is wrong.
  const std::optional<uint64_t> k = whole_number(typed);
  // The test for 1 comes before the subtraction, since 0 - 1 would wrap around to a huge unsigned
  // number.
  if (k && *k >= 1 && *k - 1 <= uint64_t(StepSession::kSolutionWalk)) {
    // Counts on a session still at its start, node 1: node 5 is 4 steps away, and node 1 none.
    session.Play(*k - 1);
    // A walk that ended early stands at another node than the one typed; the number it reached
    // goes into the error.
    if (session.walk().node() != *k)
      return fail(node_request(typed, session.walk().node()).error, 2);
    return std::nullopt;
  }
  const StepSession::Outcome reached = session.GoToTypedNode(typed);
  if (!reached.message.empty()) return fail(reached.message, 2);
  return std::nullopt;
}

// The views of a place and their picture written.
int write(const StepBoard& shown, const TreeScene& scene, int32_t n, const QString& file,
          PictureFormat format) {
  // No window is shown, so resize alone gives the views the size they are drawn at.
  StepBoardView board;
  board.resize(kSide, kSide);
  try {
    board.SetSize(n);
  } catch (const Exception& error) {
    return fail(error.Message, 1);
  }
  board.Show(shown, false);
  StepTreeView tree;
  tree.resize(kSide, kSide);
  tree.Show(scene, false);
  if (!save_step_picture(board, tree, nullptr, file, format))
    return fail("nie udało się zapisać obrazu do pliku „" + file.toStdString() + "”", 1);
  return 0;
}

// Check K of a method without backtracking: its place follows from K, counting nothing.
int write_check(StepSession& session, SearchMethod method, const char* typed, const QString& file,
                PictureFormat format) {
  session.SetMethod(method);
  const StepSession::Outcome reached = session.GoToTypedNode(typed);
  if (!reached.message.empty()) return fail(reached.message, 2);
  // For methods other than backtracking only: other() is null for the backtracking walk, so
  // callers test the method first.
  const ExhaustiveWalk& walk = *session.other();
  return write(StepBoard::Placed(walk.n(), walk.columns(), walk.depth()), check_tree_scene(walk),
               walk.n(), file, format);
}

}  // namespace

std::optional<int> animation_command(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--animacja") != 0) return std::nullopt;
  // Eight arguments with the program's name, --metoda sixth when counted from 0; without the
  // method there are six.
  const bool with_method = argc == 8 && std::strcmp(argv[6], "--metoda") == 0;
  if (argc != 6 && !with_method)
    return fail(
        "po --animacja podaj rozmiar szachownicy N, numer węzła K, liczbę kroków L i plik .gif, "
        "i opcjonalnie --metoda M",
        2);
  const std::optional<SearchMethod> method =
      with_method ? method_of_option(argv[7]) : SearchMethod::Backtracking;
  // Only a method read from argv[7] can be missing here, so the message does not reach past the
  // arguments given.
  if (!method)
    return fail("nieznana metoda „" + std::string(argv[7]) +
                    "”: podaj z-powrotami, bez-powrotow lub permutacje",
                2);
  const std::optional<uint64_t> n = whole_number(argv[2]);
  if (!n || *n < 4 || *n > 19) return fail("N musi być liczbą od 4 do 19", 2);
  const std::optional<uint64_t> steps = whole_number(argv[4]);
  if (!steps || *steps < 1 || *steps > kLongestAnimation)
    return fail("L musi być liczbą od 1 do " + std::to_string(kLongestAnimation), 2);
  const QString file = QString::fromLocal8Bit(argv[5]);
  if (!file.endsWith(".gif", Qt::CaseInsensitive))
    return fail("nazwa pliku animacji musi się kończyć .gif", 2);

  // Set before the application is made, because QApplication chooses its platform plugin as it
  // starts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Declared before the session, whose function refers to it, so that it is destroyed after the
  // session.
  QuietSearch tables;
  StepSession session(
      tables, [&tables](int32_t size) { return tables.count_table(size); }, int32_t(*n));
  session.SetSize(int32_t(*n));
  if (*method != SearchMethod::Backtracking) {
    session.SetMethod(*method);
    const StepSession::Outcome reached = session.GoToTypedNode(argv[3]);
    if (!reached.message.empty()) return fail(reached.message, 2);
  } else if (const std::optional<int> code = reach_node(session, argv[3])) {
    return *code;
  }
  StepBoardView board;
  board.resize(kSide, kSide);
  try {
    board.SetSize(session.n());
  } catch (const Exception& error) {
    return fail(error.Message, 1);
  }
  StepTreeView tree;
  tree.resize(kSide, kSide);
  TreeScenes scenes;
  // Draws the session as it stands at the call, in the same two views each time. A null other()
  // means the backtracking walk, whose tree also takes the subtree sizes where there are any.
  const auto frame = [&] {
    if (const ExhaustiveWalk* check = session.other()) {
      board.Show(StepBoard::Placed(check->n(), check->columns(), check->depth()), false);
      tree.Show(check_tree_scene(*check), false);
    } else {
      const std::optional<SubtreeSizes> sizes = session.sizes();
      board.Show(StepBoard(session.walk()), false);
      tree.Show(scenes.OfWalk(session.walk(), sizes ? &*sizes : nullptr, tree.ReadableUnits()),
                false);
    }
    return step_picture(board, tree);
  };
  // The first frame is node K itself, before any step, and it sets the size of the animation. With
  // L of 10 there are at most 11 frames.
  QImage first = frame();
  GifAnimation animation(file, first.size(), kDelayCs);
  bool written = animation.Add(first);
  // A step a frame, up to the walk's end.
  for (uint64_t step = 0; written && step < *steps && !session.at_end(); ++step) {
    session.Play(1);
    written = animation.Add(frame());
  }
  // Finish is called only when every frame went in; either failure gives the same message.
  if (!written || !animation.Finish())
    return fail("nie udało się zapisać animacji do pliku „" + std::string(argv[5]) + "”", 1);
  return 0;
}

std::optional<int> picture_command(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--obraz") != 0) return std::nullopt;
  const bool with_method = argc == 7 && std::strcmp(argv[5], "--metoda") == 0;
  if (argc != 5 && !with_method)
    return fail(
        "po --obraz podaj rozmiar szachownicy N, numer węzła K i plik (.png, .svg lub "
        ".pdf), i opcjonalnie --metoda M",
        2);
  const std::optional<SearchMethod> method =
      with_method ? method_of_option(argv[6]) : SearchMethod::Backtracking;
  if (!method)
    return fail("nieznana metoda „" + std::string(argv[6]) +
                    "”: podaj z-powrotami, bez-powrotow lub permutacje",
                2);
  const std::optional<uint64_t> n = whole_number(argv[2]);
  if (!n || *n < 4 || *n > 19) return fail("N musi być liczbą od 4 do 19", 2);
  const QString file = QString::fromLocal8Bit(argv[4]);
  const std::optional<PictureFormat> format = picture_format(file);
  if (!format) return fail("nazwa pliku musi się kończyć .png, .svg lub .pdf", 2);

  // No display is needed, nor used where there is one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QuietSearch tables;
  StepSession session(
      tables, [&tables](int32_t size) { return tables.count_table(size); }, int32_t(*n));
  session.SetSize(int32_t(*n));
  // The other methods leave here, as the subtree sizes below belong to the backtracking walk.
  if (*method != SearchMethod::Backtracking)
    return write_check(session, *method, argv[3], file, *format);
  if (const std::optional<int> code = reach_node(session, argv[3])) return *code;

  // The tree's folds are counted where the size is, as in the window.
  TreeScenes scenes;
  // Neither shown nor drawn: it only tells how many units are readable at the side that write
  // gives its own tree view, so that the scene fits that view.
  StepTreeView sizing;
  sizing.resize(kSide, kSide);
  const std::optional<SubtreeSizes> sizes = session.sizes();
  return write(StepBoard(session.walk()),
               scenes.OfWalk(session.walk(), sizes ? &*sizes : nullptr, sizing.ReadableUnits()),
               session.n(), file, *format);
}
