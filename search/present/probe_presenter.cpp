/*
 * Fills the view otherwise made by the walk from a probe of the estimate. probe_listing picks the
 * pseudocode and its title and leaves step and variables blank; present_probe then sets both from
 * the probe's current state.
 */
#include "probe_presenter.h"

#include "probe_pseudocode.h"
#include "probe_texts.h"
#include "translation.h"

ListingView probe_listing(bool by_hand) {
  // The listing gets the address of the lines, not a copy, so they have to outlive the view.
  return {&probe_pseudocode_lines(by_hand),
          by_hand ? i18n("Ręczna próba oszacowania w pseudokodzie")
                  : i18n("Losowa próba oszacowania w pseudokodzie"),
          {},
          {}};
}

// The walk's counters and symmetry stay as they were: a probe does not change them.
PlaceView present_probe(const TreeProbe& probe, TreeScenes& scenes, double room) {
  ListingView listing = probe_listing(probe.by_hand());
  listing.step = probe_pseudocode_step(probe);
  listing.variables = probe_variables_text(probe);
  return {
      .n = probe.n(),
      .board = BoardMarks(probe),
      .tree = scenes.OfProbe(probe, room),
      .status = probe_status_text(probe),
      .explanation = probe_explanation_text(probe),
      .counters = std::nullopt,
      .listing = listing,
      .symmetry = std::nullopt,
      .ends = std::nullopt,
  };
}
