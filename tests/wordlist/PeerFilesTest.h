// Files other programs write, read as Load File reads them: each form, fields with line breaks,
// the column swap, the report and Anki's HTML.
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
    void reportSaysWhatWasLeftOutAndChanged_data();
    void reportSaysWhatWasLeftOutAndChanged();
    void ankiHtmlBecomesPlainText_data();
    void ankiHtmlBecomesPlainText();
};
