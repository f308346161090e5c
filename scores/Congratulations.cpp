// The new-entry window: takes the name for a new high score and ranks it into the table.
#include "scores/Congratulations.h"

#include "scores/GameScores.h"
#include "scores/HighScoreTable.h"

#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

Congratulations::Congratulations(HighScoreTable& table, QString lastName,
                                 std::function<void(const QString&)> nameEntered,
                                 std::function<GameScores&()> scoresWindow)
    : Window({.title = u"Congratulations!"_s, .width = 358, .height = 95, .closeBox = true, .minimizeBox = true}),
      table_(table), lastName_(std::move(lastName)), nameEntered_(std::move(nameEntered)),
      scoresWindow_(std::move(scoresWindow))
{
    StaticText1 =
        add<Label>(u"StaticText1"_s, Place{20, 20, 318, 20}, u"Congratulations!  Your score is in the top ten."_s,
                   Style{.bold = true, .align = Qt::AlignHCenter});
    StaticText2 = add<Label>(u"StaticText2"_s, Place{40, 55, 47, 20}, u"Name:"_s, Style{.bold = true});
    NameField = add<TextField>(u"NameField"_s, Place{86, 55, 100, 22}, QString(), Style{});
    Enter = add<PushButton>(u"Enter"_s, Place{234, 55, 80, 20}, u"Enter"_s, Style{});

    StaticText1->setWordWrap(true);
    labelControl(StaticText2, NameField);
    // At most ten letters and digits; a refused key is simply not taken.
    NameField->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[A-Za-z0-9]{0,10}"_s), NameField));
    connect(NameField, &TextField::textChanged, this, &Congratulations::NameField_TextChange);
    connect(Enter, &PushButton::action, this, &Congratulations::Enter_Action);
}

void Congratulations::Event_Open()
{
    NameField->setText(lastName_);
}

void Congratulations::offer(qint32 score)
{
    score_ = score;
    Show();
}

void Congratulations::NameField_TextChange()
{
    Enter->setDefault(true);
}

void Congratulations::Enter_Action()
{
    lastName_ = NameField->text();
    nameEntered_(lastName_);
    Hide();
    // Made first: a Scores window made after a closed one reads the file, then shows the entry.
    GameScores& scores = scoresWindow_();
    table_.enter(lastName_, score_);
    scores.setLeft(600);
    scores.setTop(70);
    scores.Show();
    Q_EMIT entryMade();
}

void Congratulations::enterBeforeSystemEnd()
{
    if (isVisible())
        Enter_Action();
}
