// Files as raw bytes, as tests put them in the program's way and read back what it wrote.
#include "tests/support/FileBytes.h"

#include <QFile>
#include <QTest>

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray builtInWordListBytes()
{
    return readFile(QStringLiteral(":/default_wordlist.tsv"));
}
