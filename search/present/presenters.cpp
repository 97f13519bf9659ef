#include "presenters.h"

#include "kind_presenters.h"

namespace {

using Presenter = PlaceView (*)(const PlaceSource&, TreeScenes&, double);

// One row a kind, in the order of PlaceKind.
struct PresenterRow {
  PlaceKind kind;
  Presenter present;
};
constexpr PresenterRow kPresenters[] = {{PlaceKind::Backtracking, present_walk},
                                        {PlaceKind::WholeTree, present_whole_tree},
                                        {PlaceKind::Arrangements, present_arrangements},
                                        {PlaceKind::Probe, present_probe}};

}  // namespace

PlaceKind place_kind(const PlaceSource& source) {
  if (source.probe) return PlaceKind::Probe;
  switch (source.session.method()) {
    case SearchMethod::Backtracking:
      return PlaceKind::Backtracking;
    case SearchMethod::WholeTree:
      return PlaceKind::WholeTree;
    case SearchMethod::Arrangements:
      break;
  }
  return PlaceKind::Arrangements;
}

PlaceView present_place(const PlaceSource& source, TreeScenes& scenes, double room) {
  return kPresenters[int(place_kind(source))].present(source, scenes, room);
}

std::vector<const std::vector<std::string>*> every_listing() {
  return {walk_listing().lines, whole_tree_listing().lines, arrangements_listing().lines,
          probe_listing(false).lines, probe_listing(true).lines};
}

void show_question(const StepSession& session, PlaceView& view) {
  if (!session.quiz().waiting()) return;
  // Nothing shown tells the answer: not the attacked squares, nor the numbers of the nodes to
  // come, whose gaps are the sizes of their subtrees. (The tree is folded meanwhile, and its
  // folds only sum whole rows of subtrees.)
  view.board.HideAttacks();
  for (TreeNode& node : view.tree.nodes)
    if (node.mark == TreeMark::ToCome) node.number = 0;
  const StepQuiz::Question& question = session.quiz().question();
  if (question.kind == StepQuiz::Kind::BackRow) return;
  view.asked_row = question.row;
  view.asked_column = question.column;
}
