/*
 * Turns the backtracking walk's current place into a view: the session supplies the walk, the
 * totals and any subtree sizes, and a waiting question then masks part of the result.
 */
#include "counter_texts.h"
#include "kind_presenters.h"
#include "step_pseudocode.h"
#include "step_texts.h"

Listing walk_listing() {
  return {&pseudocode_lines(), "Algorytm z powrotami w pseudokodzie"};
}

PlaceView present_walk(const PlaceSource& source, TreeScenes& scenes, double room) {
  StepSession& session = source.session;
  const StepWalk& walk = session.walk();
  // Held in a local because the tree scene is given a pointer into it, or null while there are no
  // sizes.
  const std::optional<SubtreeSizes> sizes = session.sizes();
  const Listing listing = walk_listing();
  PlaceView view{
      .board = BoardMarks(walk),
      // Folded while a question waits: the whole tree's shape below the path would answer it.
      .tree = scenes.OfWalk(walk, sizes ? &*sizes : nullptr, session.quiz().waiting() ? 0 : room),
      .status = node_text(walk, session.total(), Digits::Grouped),
      .explanation = explanation_text(walk),
      .counters = counter_texts(walk),
      .listing = {listing.lines, listing.name, pseudocode_step(walk), {}},
      .symmetry = SymmetryView{session.fundamental(), walk.verdict() == StepWalk::Verdict::Solution,
                               session.image_numbers(), walk.solutions()},
      .ends = EndsView{walk.depth() == 0, session.at_end()},
  };
  // Runs on the completed view, since it changes the board's marks and the tree's numbers already
  // placed there.
  show_question(session, view);
  return view;
}
