// The choices of a question hold one right answer, and any English of the asked Spanish is judged
// right: whole tests on small lists built for it.
#pragma once

#include <QObject>

class ChoiceRuleTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void oneRightAnswerAmongTheChoices_data();
    void oneRightAnswerAmongTheChoices();
};
