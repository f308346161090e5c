// Word lists for the quiz tests, as the word-list file's lines or as the list's model, and the
// choice a player of a test picks.
#pragma once

#include "tests/support/Rows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ListModel;

// Pairs of a word list: the English, then the Spanish.
using Pairs = Rows;

// "word 1" to "palabra 1" and so on up to the count, then the extra pairs.
Pairs numberedPairs(int count, const Pairs& extra = {});
// The pairs as the lines of the word-list file.
QByteArray wordListFile(const Pairs& pairs);
QByteArray numberedWordList(int pairs);
// The pairs as the word list's model.
std::unique_ptr<ListModel> wordListModel(const Pairs& pairs);

// The English text that a numbered Spanish text translates.
QString englishFor(const QString& spanish);
// The number of a numbered pair's text: 12 for "word 12" or "palabra 12".
int pairNumber(const QString& text);

// Where among the choices the English of the pair asked (correctAnswer) stands, or the first other
// choice; -1 when there is no such choice.
qsizetype choiceToPick(const QStringList& choices, const QString& correctAnswer, bool right);
// The text of that choice; empty when there is none.
QString pickedChoice(const QStringList& choices, const QString& correctAnswer, bool right);
