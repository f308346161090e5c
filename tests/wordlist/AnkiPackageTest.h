// Anki's packages as Load File reads them: which collection, which fields, what the player is
// told, and every package from a stranger that cannot be read refused with its reason and
// nothing left behind.
#pragma once

#include <QObject>

class AnkiPackageTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packagesAreRead_data();
    void packagesAreRead();
    void reportSaysWhatEachNoteTypeGave();
    void fieldsAreChosenByTheirNames_data();
    void fieldsAreChosenByTheirNames();
    void packagesThatCannotBeReadAreRefused_data();
    void packagesThatCannotBeReadAreRefused();
    void collectionLargerThanTheLimitIsRefused();
    void fullTemporaryFolderIsTold();
    void collectionIsReadInMemoryAsInAPackage();
};
