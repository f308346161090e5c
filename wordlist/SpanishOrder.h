// The order of the word list's texts: letter case, accents and the inverted marks ignored, ñ a
// letter of its own.
#pragma once

#include "framework/core/ListModel.h"

#include <QStringView>

#include <string>

// A key whose plain order is the list's order of texts: letter case, accents and the inverted
// marks ¡ ¿ ignored, except that ñ is a letter of its own after n.
std::string spanishSortKey(QStringView text);
// Compares the sort keys of two texts without making them: below, equal to or above 0.
int compareSpanishSortKeys(QStringView a, QStringView b);

// Both, for sorting a list's rows.
const TextOrder& spanishOrder();
