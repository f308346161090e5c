// Save File's KVTML, read back by Load File: the same rows, and only what XML can hold.
#pragma once

#include <QObject>

class KvtmlWriterTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kvtmlWrittenReadsBackTheSameRows();
    void kvtmlWrittenHoldsOnlyWhatXmlCan();
};
