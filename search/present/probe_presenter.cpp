/*
 * Turns a probe of the estimate into a place view, with the listing chosen by whether the probe is
 * made by hand.
 */
#include "kind_presenters.h"
#include "probe_pseudocode.h"
#include "probe_texts.h"

Listing probe_listing(bool by_hand) {
  return {&probe_pseudocode_lines(by_hand), by_hand ? "Ręczna próba oszacowania w pseudokodzie"
                                                    : "Losowa próba oszacowania w pseudokodzie"};
}

// The walk's counters and symmetry stay as they were: a probe does not change them.
PlaceView present_probe(const PlaceSource& source, TreeScenes& scenes, double room) {
  // A probe must be present here; place_kind chooses this presenter only when the source has one.
  const TreeProbe& probe = *source.probe;
  const Listing listing = probe_listing(probe.by_hand());
  // The tree is drawn through the shared scenes within the given room.
  return {
      .board = BoardMarks(probe),
      .tree = scenes.OfProbe(probe, room),
      .status = probe_status_text(probe),
      .explanation = probe_explanation_text(probe),
      .counters = std::nullopt,
      .listing = {listing.lines, listing.name, probe_pseudocode_step(probe),
                  probe_variables_text(probe)},
      .symmetry = std::nullopt,
      .ends = std::nullopt,
  };
}
