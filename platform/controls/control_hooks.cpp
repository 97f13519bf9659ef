/*
 * Holds the one hook table that the controls share, built on first use.
 */
#include "control_hooks.h"

ControlHooks& Hooks() {
  static ControlHooks hooks;
  return hooks;
}
