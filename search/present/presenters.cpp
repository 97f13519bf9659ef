/*
 * Picks who makes the view of a place, the probe's presenter or the session, and gathers the
 * listings of both.
 */
#include "presenters.h"

#include "probe_presenter.h"

PlaceView present_place(const PlaceSource& source, TreeScenes& scenes, double room) {
  if (source.probe) {
    // The quiz stays as it was under the probe, which asks nothing.
    PlaceView view = present_probe(*source.probe, scenes, room);
    view.quiz = source.session.quiz_view();
    return view;
  }
  return source.session.Present(scenes, room);
}

std::vector<const std::vector<std::string>*> every_listing() {
  std::vector<const std::vector<std::string>*> listings;
  // Each walk is made only to be asked and dies within the statement, so its lines must outlive
  // it.
  for (const WalkKind& kind : walk_kinds())
    listings.push_back(new_walk(kind.method, 4)->Listing().lines);
  listings.push_back(probe_listing(false).lines);
  listings.push_back(probe_listing(true).lines);
  return listings;
}
