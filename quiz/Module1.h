// The values the game keeps between the steps of a test, and the name last entered for a high score.
#pragma once

#include <QList>
#include <QString>

// The quiz owns the one set of them and alone writes them; windows that show them read them.
struct Module1
{
    // The working arrays hold indices 0 to 5000 when the program starts.
    static constexpr qsizetype InitialArraySize = 5001;

    qint32 Points = 0;
    qint32 Question = 0;
    QString CorrectAnswer;
    bool AnswerGivenFlag = false;
    bool NewHighScoreFlag = false;
    QList<QString> WordArray = QList<QString>(InitialArraySize);
    QList<QString> DescriptionArray = QList<QString>(InitialArraySize);
    QList<qint32> NumberArray = QList<qint32>(InitialArraySize, 0);
    qint32 Z = 0;
    QString Name;
};
