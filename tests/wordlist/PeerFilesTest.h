// Files other programs write, read as Load File reads them: each form, the column swap, quoting,
// the refusals, and the plain tab-delimited file that only looks like another form.
#pragma once

#include <QObject>

class PeerFilesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formsAreReadByTheirRules_data();
    void formsAreReadByTheirRules();
    void fieldsWithBreaksAreOneCell_data();
    void fieldsWithBreaksAreOneCell();
    void columnsAreJudgedByTheirWords_data();
    void columnsAreJudgedByTheirWords();
    void brokenOrEmptyFilesAreRefused_data();
    void brokenOrEmptyFilesAreRefused();
    void whatFollowsTheKvtmlRootIsJudgedWhereverBlocksEnd_data();
    void whatFollowsTheKvtmlRootIsJudgedWhereverBlocksEnd();
    void hostileXmlStaysHarmless_data();
    void hostileXmlStaysHarmless();
    void reportSaysWhatWasLeftOutAndChanged_data();
    void reportSaysWhatWasLeftOutAndChanged();
    void ankiHtmlBecomesPlainText_data();
    void ankiHtmlBecomesPlainText();
    void kvtmlWrittenReadsBackTheSameRows();
    void kvtmlWrittenHoldsOnlyWhatXmlCan();
};
