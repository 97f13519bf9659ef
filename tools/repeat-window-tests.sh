#!/usr/bin/env bash
# Runs every real-window test and every long-run window test many times in a row, once on an
# idle machine and once with one core kept busy, and prints how many runs of each passed.
# Not part of CI: it proves that their verdicts do not depend on chance or the machine's load.
#   tools/repeat-window-tests.sh [BUILD_DIR] [RUNS]    (default: build, 10)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
tests=(end_to_end_in_xvfb screen_reader_in_xvfb install_and_package wayland_session step_window_in_xvfb
  LongRun.StopLeavesTheBoardDrawnAndTheNextRunIsExact LongRun.EscapeStopsToo
  LongRun.ARunEndingBeforeTheDelayShowsNothingNew LongRun.ClosingTheWindowDuringARunEndsTheProgram
  LongRun.TheStepWindowCountsBehindAProgressWindowAndAStopLeavesItsNode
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
  LongRun.ClosingTheMainWindowDuringACountOfTheStepWindowEndsTheProgram krolowe_cli_ctrl_c)

round() {  # label
  for test in "${tests[@]}"; do
    local passed=0
    for _ in $(seq "$runs"); do
      if ctest --test-dir "$build" -R "^${test}\$" --output-on-failure >"/tmp/repeat-$test.log" 2>&1; then
        passed=$((passed + 1))
      else
        cp "/tmp/repeat-$test.log" "/tmp/repeat-$test-failed-$1.log"
      fi
    done
    printf '%-60s %s: %d of %d passed\n' "$test" "$1" "$passed" "$runs"
  done
}

round idle
# The other core kept busy by a loop that never sleeps, for as long as the round takes.
(while :; do :; done) &
busy=$!
trap 'kill "$busy" 2>/dev/null' EXIT
round busy
