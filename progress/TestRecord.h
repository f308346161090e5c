// A finished test as the record keeps it: when it ended, its score, and each question as answered.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

struct AskedQuestion
{
    QString spanish;
    // The English of the pair asked, and the answer given.
    QString english;
    QString answer;
    bool right = false;

    friend bool operator==(const AskedQuestion&, const AskedQuestion&) = default;
};

struct TestRecord
{
    // In UTC, to the second.
    QDateTime ended;
    qint32 score = 0;
    // A Repeat Mistakes test, which asks the words last missed first and never enters the high scores.
    bool repeat = false;
    QList<AskedQuestion> questions;

    friend bool operator==(const TestRecord&, const TestRecord&) = default;
};
