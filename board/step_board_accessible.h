#pragma once

// Makes the step-by-step board readable by a screen reader: a table of rows and columns whose
// cells say their row, column and state. Installed once, before the first board is shown.
void InstallStepBoardAccessibility();
