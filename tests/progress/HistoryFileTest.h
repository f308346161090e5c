// The record's file: its lines as written, read back, and read as a player's disk may hold them.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class HistoryFileTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesOneLineAQuestionUnderTheHeader();
    void readsBackWhatItWrote();
    void readsAsFound_data();
    void readsAsFound();
    void bytesCountedAsWritten();

private:
    QTemporaryDir folder_;
};
