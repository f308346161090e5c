// What Load File tells the player of another program's file, or of columns swapped.
#pragma once

#include "import/ImportFile.h"

// What the player is told after loading another program's form or swapping the columns: the
// form, how many pairs came in, and what was left out or changed. Empty when there is nothing to
// tell: row lines loaded as they are.
QString importReport(const ImportedRows& imported, const QString& path);
