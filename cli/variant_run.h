#pragma once

#include "arguments.h"

// krolowe-cli N with a variant of the search: its exact figures, its depths, as JSON or CSV.
// A count the Monte Carlo estimate puts past a few minutes is refused with the estimate unless
// --mimo-to is given; Ctrl-C stops it, with exit code 130.
int run_variant(const Arguments& arguments);

// krolowe-cli N --wezel K with a variant: the node, its verdict, the queens and the counts so far.
int print_variant_node(const Arguments& arguments);
