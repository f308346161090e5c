// Which answers the index of a word list finds right: texts compared with letter case and blanks
// around them ignored, whatever letters they hold.
#pragma once

#include <QObject>

class RightAnswersTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pairIsFoundAsAnswersCompare_data();
    void pairIsFoundAsAnswersCompare();
};
