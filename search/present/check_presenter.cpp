// The methods without backtracking: a check of the whole tree or of an arrangement, told apart
// only by their listings.
#include "check_tree.h"
#include "counter_texts.h"
#include "kind_presenters.h"
#include "method_pseudocode.h"
#include "method_texts.h"

namespace {

// Builds the whole view from the session's walk. The session must be on a method without
// backtracking, because other() is dereferenced at once. An unknown solution count is shown to the
// symmetry view as 0.
PlaceView present_check(const PlaceSource& source, const Listing& listing) {
  StepSession& session = source.session;
  const ExhaustiveWalk& walk = *session.other();
  PlaceView view{
      .board = BoardMarks::Placed(walk.n(), walk.columns(), walk.depth()),
      .tree = check_tree_scene(walk),
      .status = check_text(walk, Digits::Grouped),
      .explanation = check_explanation_text(walk),
      .counters = counter_texts(walk),
      .listing = {listing.lines, listing.name, method_pseudocode_step(walk), {}},
      .symmetry = SymmetryView{session.fundamental(), walk.solution(), session.image_numbers(),
                               walk.solutions().value_or(0)},
      .ends = EndsView{session.at_start(), session.at_end()},
  };
  // Comes last because it edits the finished view: it hides attacks and clears the numbers of
  // nodes to come.
  show_question(session, view);
  return view;
}

}  // namespace

// The listing points to the lines rather than copying them.
Listing whole_tree_listing() {
  return {&whole_tree_pseudocode_lines(), "Przeszukanie całego drzewa bez powrotów w pseudokodzie"};
}

Listing arrangements_listing() {
  return {&arrangements_pseudocode_lines(), "Sprawdzanie wszystkich permutacji w pseudokodzie"};
}

// The scenes and the room go unused, since check_tree_scene builds a folded tree from the walk
// alone; they are there to fit the presenters' common signature.
PlaceView present_whole_tree(const PlaceSource& source, TreeScenes&, double) {
  return present_check(source, whole_tree_listing());
}

PlaceView present_arrangements(const PlaceSource& source, TreeScenes&, double) {
  return present_check(source, arrangements_listing());
}
