/*
 * Remembers factories by function pointer for the life of the process, so a repeated request
 * installs nothing.
 */
#include "install_once.h"

#include <set>

bool InstallFactoryOnce(QAccessible::InterfaceFactory factory) {
  static std::set<QAccessible::InterfaceFactory> installed;
  if (!installed.insert(factory).second) return false;
  QAccessible::installFactory(factory);
  return true;
}
