// Folder items, the text streams and the atomic replacement of files.
#pragma once

#include "tests/support/FileFixture.h"

#include <QObject>

// Declares the file tests as private slots, which Qt Test finds by name and runs in the order
// declared. A slot ending in _data fills the table for its namesake and is not run as a test
// itself.
class FilesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function, and before each row of a table, with cleanup
    // after it.
    void init() { fixture_.init(); }
    void cleanup() { fixture_.cleanup(); }

    void preferencesFolderIsMadeWhereConfigured();
    void invalidConfiguredFolderMeansTheHomeOne_data();
    void invalidConfiguredFolderMeansTheHomeOne();
    void readLine_data();
    void readLine();
    void guessedEncoding_data();
    void guessedEncoding();
    void nulAmongTheFirstCharacters_data();
    void nulAmongTheFirstCharacters();
    void saveReplacesTheWholeFile();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void onlyOrdinaryFilesAreReadAndWritten_data();
    void onlyOrdinaryFilesAreReadAndWritten();
    void readErrorIsNotTheEnd();
    void failureSaysItsKind_data();
    void failureSaysItsKind();
    void unfinishedSavesAreRemoved();
    void uncreatableFileReportsWhy();
    void streamDroppedWithoutCloseKeepsTheOldFile();

private:
    FileFixture fixture_;
};
