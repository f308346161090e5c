// The choices of a question hold one right answer, and any English of the asked Spanish is judged
// right: whole tests on small lists built for it.
#pragma once

#include "app/App.h"
#include "tests/support/Fixture.h"

#include <QObject>

class ChoiceRuleTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void oneRightAnswerAmongTheChoices_data();
    void oneRightAnswerAmongTheChoices();

private:
    Fixture fixture_;
    std::unique_ptr<App> app_;
};
