// Records of tests as the file holds them, written out here line by line rather than by the game,
// over the numbered pairs of the quiz tests ("word 1", "palabra 1", ...).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

inline const QByteArray HistoryHeader = "ended\tscore\tkind\tquestion\tspanish\tenglish\tanswer\tresult\n";
inline const QString HistoryFile = QStringLiteral("lexorinohistory.txt");

// Noon UTC of a day, the same date in every time zone within eleven hours of it.
QDateTime noonOf(int year, int month, int day);

// The lines of a test of twenty numbered pairs from the first pair on, with the pairs whose
// numbers are listed missed (answered "word 0") and the others right; its score follows.
QByteArray testLines(const QDateTime& ended, int firstPair, const QList<int>& missed = {}, bool repeat = false);
// A test of twenty questions with that many right answers: score -20 + 6 x rightAnswers.
QByteArray scoredTest(const QDateTime& ended, int rightAnswers, bool repeat = false);
// The score of a test with that many right answers out of twenty.
int scoreOf(int rightAnswers);
