#!/usr/bin/env bash
# Runs every real-window test and every long-run window test many times in a row, in four
# rounds: on an idle machine, with one core kept busy, with every core kept busy, and limited to
# one core; prints how many runs of each passed. Not part of CI: it proves that their verdicts do
# not depend on chance, the machine's load or its number of cores.
#   tools/repeat-window-tests.sh [BUILD_DIR] [RUNS]    (default: build, 10)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
tests=(end_to_end_in_xvfb screen_reader_in_xvfb install_and_package wayland_session step_window_in_xvfb
  soak_good_pictures soak_broken_pictures
  LongRun.StopLeavesTheBoardDrawnAndTheNextRunIsExact LongRun.EscapeStopsToo
  LongRun.ARunEndingBeforeTheDelayShowsNothingNew LongRun.ClosingTheWindowDuringARunEndsTheProgram
  LongRun.TheStepWindowCountsBehindAProgressWindowAndAStopLeavesItsNode
  LongRun.AVariantsCountIsAskedAboutAndStopped
  VariantCount.AStoppedCountEndsAndSaysSo
  StepWindowTest.PlayingAtTopSpeedWalksToTheEndAndStops
  StepWindowTest.TheEstimateShowsAProbeStepByStepAndEndsWithTheCommandLinesFigures
  WindowKeyboard.TabVisitsTheControlsInTheirOrderInEveryState
  StepWindowTest.TheWalksKeysWorkAfterASizeIsTypedAndAfterAClick
  StepWindowTest.ASmallProjectorsWindowAndLargerTextKeepEveryControlWhole
  StepWindowMethodsTest.TheComparisonTabSetsTheThreeMethodsSideBySide
  StepWindowQuizTest.TheWalkToTheFirstSolutionAnsweredByKeys
  WindowAccessibility.TheQuizAnnouncesItsQuestionFeedbackAndScore
  StepWindowAnimationTest.AStoppedExportLeavesNoFileAndKeepsTheOldOne
  StepWindowAnimationTest.TheWalkFromTheNodeShownToTheNextSolution
  ProgressWindow.SteppedWorkOnTheWindowsThread
  StepWindowTest.EveryPanelFollowsAPlaceItDidNotAskFor
  StepWindowTest.ThePictureOfANodeIsTheWindowsViewOfIt
  StepWindowPicturesTest.TheSaveDialogAndTheFieldsMenusSpeakPolish
  WindowAccessibility.TheStepWindowNamesItsControlsReadsItsBoardAndAnnouncesSteps
  LongRun.ClosingTheMainWindowDuringACountOfTheStepWindowEndsTheProgram krolowe_cli_ctrl_c
  PresentsTest.AStepAJumpAResizeAndThePresentationPresentOnce)

# Only the tests this build has: the soaks belong to the sanitizer build.
present=()
for test in "${tests[@]}"; do
  if ctest --test-dir "$build" -N -R "^${test}\$" | grep -q '^Total Tests: 1$'; then
    present+=("$test")
  else
    printf '%-60s not in %s\n' "$test" "$build"
  fi
done

round() {  # label, then the command that runs ctest (empty: as it is)
  local label=$1
  shift
  for test in "${present[@]}"; do
    local passed=0
    for _ in $(seq "$runs"); do
      if "$@" ctest --test-dir "$build" -R "^${test}\$" --output-on-failure \
        >"/tmp/repeat-$test.log" 2>&1; then
        passed=$((passed + 1))
      else
        cp "/tmp/repeat-$test.log" "/tmp/repeat-$test-failed-$label.log"
      fi
    done
    printf '%-60s %-9s %d of %d passed\n' "$test" "$label:" "$passed" "$runs"
  done
}

busy=()
stop_busy() {
  [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null
  busy=()
}
trap stop_busy EXIT
keep_busy() {  # cores: loops that never sleep, one a core, for as long as the round takes
  for _ in $(seq "$1"); do
    (while :; do :; done) &
    busy+=($!)
  done
}

round idle
keep_busy 1
round busy
stop_busy
keep_busy "$(nproc)"
round all-busy
stop_busy
round one-core taskset -c 0
