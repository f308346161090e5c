// The built-in default word list's data: size, form, characters, order and fixed rows.
#pragma once

#include "base/DefaultWordList.h"

#include <QObject>

class DefaultWordListTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void storedAsOneRowALine();
    void everyCellIsFilled();
    void onlyTheListsCharacters();
    void sortedByEnglish();
    void fixedRows_data();
    void fixedRows();
    void firstAndLastRows();
    void namedDuplicates();
    void noOtherEnglishTwice();
    void lengthLimits();
    void aboutOneEntryInSixIsAPhrase();
    void nearSynonymRows_data();
    void nearSynonymRows();
    void nearSynonymsToldApart_data();
    void nearSynonymsToldApart();

private:
    // The current data row's pair stands in the list.
    void verifyPairListed() const;

    QList<WordPair> pairs_;
};
