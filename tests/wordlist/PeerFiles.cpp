// What the tests of other programs' files share: the files as those programs write them, and
// KVTML files made of rows.
#include "tests/wordlist/PeerFiles.h"

#include "tests/support/FileBytes.h"

#include <QDir>

using namespace Qt::StringLiterals;

// The files as Anki, KWordQuiz, Parley and Quizlet write them.
QByteArray peerFile(const QString& name)
{
    return readFile(QDir(QStringLiteral(LEXORINO_PEER_FILES)).filePath(name));
}

// A KVTML file whose entries are those rows, with identifiers of these names and locales.
QByteArray kvtml(const QStringList& names, const QStringList& locales, const Rows& rows)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n <identifiers>\n";
    for (qsizetype i = 0; i < names.size(); ++i)
        text += u"  <identifier id=\"%1\"><name>%2</name><locale>%3</locale></identifier>\n"_s.arg(i)
                    .arg(names[i], locales[i])
                    .toUtf8();
    text += " </identifiers>\n <entries>\n";
    for (qsizetype row = 0; row < rows.size(); ++row) {
        text += u"  <entry id=\"%1\">"_s.arg(row).toUtf8();
        for (qsizetype column = 0; column < rows[row].size(); ++column)
            text +=
                u"<translation id=\"%1\"><text>%2</text></translation>"_s.arg(column).arg(rows[row][column]).toUtf8();
        text += "</entry>\n";
    }
    return text + " </entries>\n</kvtml>\n";
}
