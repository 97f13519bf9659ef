#pragma once

#include <QAccessible>

// Installs a factory of accessible interfaces the first time it is asked for; true that time
// only. Each window installs what it needs as it opens.
bool InstallFactoryOnce(QAccessible::InterfaceFactory factory);
