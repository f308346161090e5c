// Faults put in the way of the program's three files: none may lose a byte, each is told.
#include "tests/e2e/PlayerFileFaultsTest.h"

#include "tests/e2e/PreferencesFolder.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using OddEntries = QMap<QString, FileKind>;
// What the player is told, each message with the file it names.
using Messages = QList<QPair<QString, QString>>;

// Player files as they may be found: a setting in another form, a list of 300 rows in about
// 5,700 bytes (smaller than any buffer on the way to the disk), a full table.
FileContents playerFiles()
{
    QByteArray rows;
    for (int row = 0; row < 300; ++row)
        rows += "word " + QByteArray::number(row) + "\tpalabra " + QByteArray::number(row) + '\n';
    return {{PlayerFile::Preferences, "false"},
            {PlayerFile::WordList, rows},
            {PlayerFile::HighScores, QByteArray("Ana\t120\nBo\t95\n") + QByteArray("\t0\n").repeated(8)}};
}

// What the player reads, with the file's path put in.
QString told(const QString& text, const QString& folder, const QString& name)
{
    return text.arg(QDir(folder).filePath(name));
}

const QString SettingNotSaved = u"Your sound setting could not be saved to the file \"%1\": "_s;
const QString ListNotSaved = u"Your word list could not be saved to the file \"%1\": "_s;
const QString ListNotRead = u"Your word list could not be read from the file \"%1\": "_s;
const QString ScoresNotRead = u"Your high scores could not be read from the file \"%1\": "_s;

// Runs the program in the folder, ends it as the system does, and checks that it quit normally
// and told the player each message.
void runAndCheckTold(const QString& folder, const RunLimits& limits, const Messages& messages)
{
    ProgramRun program(folder, limits);
    QVERIFY2(program.waitUntilReady(), program.report().constData());
    program.send(SIGTERM);
    // The quit of these small files takes a fraction of a second; a program that waited for an
    // answer from the player, or on a pipe, would never end.
    QVERIFY2(program.waitForEnd(std::chrono::seconds(60)), program.report().constData());
    QVERIFY2(program.quitNormally(), program.report().constData());
    const QString report = QString::fromUtf8(program.report());
    for (const auto& [text, name] : messages)
        QVERIFY2(report.contains(told(text, folder, name)),
                 qPrintable(told(text, folder, name) + u" not in "_s + report));
}

// The first folder on the way to path that other users may not enter; empty when there is none,
// as for a checkout in a mktemp folder, which only its owner may enter.
QString folderClosedToOthers(const QString& path)
{
    for (QFileInfo folder(QFileInfo(path).absolutePath());; folder = QFileInfo(folder.absolutePath())) {
        if (!folder.permissions().testFlag(QFileDevice::ExeOther))
            return folder.absoluteFilePath();
        if (folder.isRoot())
            return {};
    }
}

} // namespace

void PlayerFileFaultsTest::faultLosesNothing_data()
{
    QTest::addColumn<OddEntries>("odd");
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<qint64>("fileSizeLimit");
    // The files that the quit may replace, with their new content; every other stays as it was.
    QTest::addColumn<FileContents>("replaced");
    QTest::addColumn<Messages>("messages");

    const QString plist = PlayerFile::Preferences;
    const QString list = PlayerFile::WordList;
    const QString scores = PlayerFile::HighScores;
    const FileContents newSetting{{plist, "False\n"}};

    QTest::newRow("size limit below the smallest save")
        << OddEntries{} << QStringList{} << qint64(4) << FileContents{}
        << Messages{{SettingNotSaved + u"File too large"_s, plist}, {ListNotSaved + u"File too large"_s, list}};
    QTest::newRow("size limit below a small list") << OddEntries{} << QStringList{} << qint64(4096) << newSetting
                                                   << Messages{{ListNotSaved + u"File too large"_s, list}};
    QTest::newRow("list without read permission") << OddEntries{} << QStringList{list} << qint64(0) << newSetting
                                                  << Messages{{ListNotRead + u"Permission denied"_s, list}};
    QTest::newRow("scores without read permission") << OddEntries{} << QStringList{scores} << qint64(0) << newSetting
                                                    << Messages{{ScoresNotRead + u"Permission denied"_s, scores}};
    // Sound is on without a word, and a file closed to its owner is not replaced either.
    QTest::newRow("setting without read permission")
        << OddEntries{} << QStringList{plist} << qint64(0) << FileContents{} << Messages{{SettingNotSaved, plist}};

    const QString folder = u"it is a folder, not a file"_s;
    const QString special = u"it is not an ordinary file"_s;
    QTest::newRow("folder as the list") << OddEntries{{list, FileKind::Folder}} << QStringList{} << qint64(0)
                                        << newSetting << Messages{{ListNotRead + folder, list}};
    QTest::newRow("pipe as the list") << OddEntries{{list, FileKind::Fifo}} << QStringList{} << qint64(0) << newSetting
                                      << Messages{{ListNotRead + special, list}};
    QTest::newRow("endless device as the list") << OddEntries{{list, FileKind::EndlessDevice}} << QStringList{}
                                                << qint64(0) << newSetting << Messages{{ListNotRead + special, list}};
    QTest::newRow("folder as the scores") << OddEntries{{scores, FileKind::Folder}} << QStringList{} << qint64(0)
                                          << newSetting << Messages{{ScoresNotRead + folder, scores}};
    QTest::newRow("pipe as the scores") << OddEntries{{scores, FileKind::Fifo}} << QStringList{} << qint64(0)
                                        << newSetting << Messages{{ScoresNotRead + special, scores}};
    // The setting falls back to sound on without a word; only its save is told of.
    QTest::newRow("folder as the setting") << OddEntries{{plist, FileKind::Folder}} << QStringList{} << qint64(0)
                                           << FileContents{} << Messages{{SettingNotSaved + folder, plist}};
    QTest::newRow("pipe as the setting") << OddEntries{{plist, FileKind::Fifo}} << QStringList{} << qint64(0)
                                         << FileContents{} << Messages{{SettingNotSaved + special, plist}};
}

void PlayerFileFaultsTest::faultLosesNothing()
{
    QFETCH(OddEntries, odd);
    QFETCH(QStringList, unreadable);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(FileContents, replaced);
    QFETCH(Messages, messages);
    PreferencesFolder folder;
    const FileContents before = playerFiles();
    QVERIFY(folder.writeAll(before));
    for (auto entry = odd.cbegin(); entry != odd.cend(); ++entry) {
        QVERIFY(QFile::remove(QDir(folder.path()).filePath(entry.key())));
        makeFile(entry.value(), QDir(folder.path()).filePath(entry.key()));
    }
    if (!unreadable.isEmpty()) {
        if (const QString closed = folderClosedToOthers(qEnvironmentVariable("LEXORINO_BINARY")); !closed.isEmpty())
            QSKIP(qPrintable(u"the user nobody cannot reach the program through the private folder "_s + closed));
        QVERIFY(folder.giveToUnprivilegedUser());
    }
    for (const QString& name : unreadable)
        QCOMPARE(::chmod(QFile::encodeName(QDir(folder.path()).filePath(name)).constData(), 0), 0);

    runAndCheckTold(folder.path(), {.fileSize = rlim_t(fileSizeLimit), .unprivileged = !unreadable.isEmpty()},
                    messages);
    QCOMPARE(folder.entries(), PlayerFile::All);
    for (const QString& name : PlayerFile::All) {
        const QString path = QDir(folder.path()).filePath(name);
        if (odd.contains(name))
            QCOMPARE(kindOf(path), odd.value(name));
        else
            QCOMPARE(folder.read(name), replaced.value(name, before.value(name)));
    }
}

void PlayerFileFaultsTest::fullDiskLosesNothing()
{
    PreferencesFolder folder;
    const SmallFileSystem disk(folder.path(), 256 * 1024);
    if (!disk.failure().isEmpty())
        QSKIP(qPrintable(u"no small file system can be mounted here: "_s + disk.failure()));
    const FileContents before = playerFiles();
    QVERIFY(folder.writeAll(before));
    QVERIFY(disk.fill(u"filler"_s));

    runAndCheckTold(folder.path(), {},
                    {{SettingNotSaved + u"No space left on device"_s, PlayerFile::Preferences},
                     {ListNotSaved + u"No space left on device"_s, PlayerFile::WordList}});
    QCOMPARE(folder.entries(), (QStringList{u"filler"_s} + PlayerFile::All));
    for (const QString& name : PlayerFile::All)
        QCOMPARE(folder.read(name), before.value(name));
}
