// The random draw of one question: which pairs are offered, without copying the word list.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class RightAnswers;

inline constexpr int ChoiceCount = 10;

// Draws positions below count one at a time, each equally likely among those not drawn yet: a
// Fisher-Yates shuffle of numbers run one step per position and undone at the end, so a draw
// costs the same on a list of thirty pairs as on a million. numbers must hold 0 to count - 1 in
// order, and holds them so again once the draw is gone.
class PositionDraw final
{
public:
    PositionDraw(QList<qint32>& numbers, qint32 count);
    ~PositionDraw();
    PositionDraw(const PositionDraw&) = delete;
    PositionDraw& operator=(const PositionDraw&) = delete;

    qint32 drawn() const { return qint32(swappedWith_.size()); }
    bool atEnd() const { return drawn() == count_; }
    qint32 next();
    // Draws a chosen position, as the first draw.
    qint32 take(qint32 position);

private:
    qint32 drawFromSlot(qint32 slot);

    qint32* slots_;
    qint32 count_;
    QList<qint32> swappedWith_;
};

// The pair asked, by its place in the working arrays, and the English texts offered with it, the
// asked pair's first.
struct QuestionDraw
{
    qint32 asked = 0;
    QList<QString> choices;
};

// Draws the asked pair among the count pairs of the working arrays, or takes the one given, then up
// to nine more, each equally likely among those it may use: no English that is right for the asked
// Spanish, and no English already offered. Where fewer than nine may be used, it offers those it finds.
QuestionDraw drawQuestion(QList<qint32>& numbers, const QList<QString>& english, const QList<QString>& spanish,
                          qint32 count, const RightAnswers& rightAnswers, std::optional<qint32> asked = std::nullopt);

// Shuffles the texts into a uniformly random order.
void shuffleTexts(QList<QString>& texts);
