// The word list on its own, without a window: reading, saving, sorting and the kept unread file.
#pragma once

#include "tests/support/FileFixture.h"

#include <QObject>

class WordListTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void missingFileGivesTheDefaultList();
    void rowsSurviveSaveAndLoad_data();
    void rowsSurviveSaveAndLoad();
    void sortByIsStableAndAscending_data();
    void sortByIsStableAndAscending();
    void unreadFileIsKeptUntilTheListChanges_data();
    void unreadFileIsKeptUntilTheListChanges();

private:
    FileFixture fixture_;
};
