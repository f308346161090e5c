// The Edit menu's items, the same in both menu bars but for the separators' names.
#pragma once

#include "framework/Menus.h"

void addEditItems(MenuItem& edit, const QString& firstSeparator, const QString& secondSeparator);
