#pragma once

// Makes the step-by-step window's tree readable by a screen reader as a tree: the root, under
// each node the children drawn, under the path's nodes the counts of the folded parts, each
// saying its place, its verdict and its number. Installed once, before the first tree is shown.
void InstallStepTreeAccessibility();
