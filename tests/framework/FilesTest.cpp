// Folder items, the text streams and the atomic replacement of files.
#include "tests/framework/FilesTest.h"

#include "framework/core/Files.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OddFiles.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Collects lines until ReadLine returns an empty string. That happens at the end of the text and
// also at an empty line, so the lines after a blank one are not collected.
QStringList linesOf(TextInputStream& stream)
{
    QStringList lines;
    for (QString line = stream.ReadLine(); !line.isEmpty(); line = stream.ReadLine())
        lines.append(line);
    return lines;
}

} // namespace

void FilesTest::preferencesFolderIsMadeWhereConfigured()
{
    // Two levels that do not exist yet, so making only the last folder would not be enough.
    const QString nested = fixture_.preferencesFolder() + u"/not/yet"_s;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(nested));
    const FolderItem folder = SpecialFolder::Preferences();
    QCOMPARE(folder.path(), nested);
    QVERIFY(QDir(nested).exists());
    QCOMPARE(folder.Child(u"lexorino.plist"_s).path(), nested + u"/lexorino.plist"_s);
}

void FilesTest::invalidConfiguredFolderMeansTheHomeOne_data()
{
    QTest::addColumn<QByteArray>("configured");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("relative") << QByteArray("cfg");
    QTest::newRow("relative to the current folder") << QByteArray("./cfg");
    QTest::newRow("relative upwards") << QByteArray("../cfg");
}

// The files must not move with the folder the game is started from.
void FilesTest::invalidConfiguredFolderMeansTheHomeOne()
{
    QFETCH(QByteArray, configured);
    const QString home = fixture_.preferencesFolder() + u"/home"_s;
    const QString started = fixture_.preferencesFolder() + u"/started/here"_s;
    // Both must exist beforehand: setCurrent fails on a missing folder, and the home folder has to
    // be there for .config to be made in it.
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(started));
    const QByteArray homeBefore = qgetenv("HOME");
    const QString currentBefore = QDir::currentPath();
    // HOME and the current folder belong to the whole process. A failed QCOMPARE returns from the
    // function at once, so only a guard puts them back on each way out; otherwise later tests
    // would start in the wrong place.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", homeBefore);
        QDir::setCurrent(currentBefore);
    });
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", configured);
    QVERIFY(QDir::setCurrent(started));

    const FolderItem folder = SpecialFolder::Preferences();
    // The home folder was empty, so .config had to be made as well as chosen.
    QCOMPARE(folder.path(), home + u"/.config"_s);
    QVERIFY(QDir(folder.path()).exists());
    QVERIFY(QDir(started).isEmpty());
    // From started/here, "../cfg" would lead to started/cfg, which the check of the started folder
    // cannot see.
    QVERIFY(!QDir(fixture_.preferencesFolder() + u"/started/cfg"_s).exists());
}

void FilesTest::readLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList two{u"cat\tgato"_s, u"dog\tperro"_s};
    QTest::newRow("LF") << QByteArray("cat\tgato\ndog\tperro\n") << two;
    QTest::newRow("CR LF") << QByteArray("cat\tgato\r\ndog\tperro\r\n") << two;
    QTest::newRow("CR") << QByteArray("cat\tgato\rdog\tperro\r") << two;
    QTest::newRow("no final line end") << QByteArray("cat\tgato\ndog\tperro") << two;
    // The literal is split because a hex escape takes in each hex digit that follows: unsplit, the
    // c of "cat" would become part of \xBF.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "cat\tgato\ndog\tperro\n")
                                     << two;
    // All three marks go, so the first word is "cat" without an invisible character before it.
    QTest::newRow("several byte-order marks") << "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"
                                                 "cat\tgato\ndog\tperro\n"_ba
                                              << two;
    // Only marks at the very start are dropped: one after a line end is the text's own.
    QTest::newRow("byte-order mark starting a later line") << "cat\tgato\n\xEF\xBB\xBF"
                                                              "dog\tperro\n"_ba
                                                           << QStringList{u"cat\tgato"_s, u"\uFEFFdog\tperro"_s};
    // The second pair is still in the file; linesOf stops at the blank line before it.
    QTest::newRow("stops at an empty line") << QByteArray("cat\tgato\n\ndog\tperro\n") << QStringList{u"cat\tgato"_s};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("UTF-8 text") << QByteArray("¿qué?\t¡sí!\n") << QStringList{u"¿qué?\t¡sí!"_s};
}

void FilesTest::readLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    fixture_.writePreferencesFile(u"lines.txt"_s, bytes);
    // The result holds either a stream or the reason for having none, so both halves are checked.
    const TextFileRead read = SpecialFolder::Preferences().Child(u"lines.txt"_s).OpenAsTextFile();
    QVERIFY(read.stream);
    QCOMPARE(read.failure, QString());
    QCOMPARE(linesOf(*read.stream), lines);
}

void FilesTest::guessedEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList two{u"cañón\tsí"_s, u"ok"_s};
    // After the mark FF FE the low byte comes first: 63 00 is "c" and F1 00 is "ñ". The line ends
    // in CR LF, as 0D 00 0A 00.
    QTest::newRow("UTF-16 little-endian")
        << "\xFF\xFE\x63\x00\x61\x00\xF1\x00\xF3\x00\x6E\x00\x09\x00\x73\x00\xED\x00\x0D\x00\x0A\x00\x6F\x00\x6B\x00"_ba
        << two;
    QTest::newRow("UTF-16 big-endian")
        << "\xFE\xFF\x00\x63\x00\x61\x00\xF1\x00\xF3\x00\x6E\x00\x09\x00\x73\x00\xED\x00\x0D\x00\x0A\x00\x6F\x00\x6B"_ba
        << two;
    // Repeated marks are dropped in UTF-16 too, leaving the single character 6E 00.
    QTest::newRow("UTF-16 mark repeated") << "\xFF\xFE\xFF\xFE\xFF\xFE\x6E\x00"_ba << QStringList{u"n"_s};
    QTest::newRow("valid UTF-8") << "ca\xC3\xB1\xC3\xB3n\ts\xC3\xAD\r\nok"_ba << two;
    // E9 followed by a space cannot be UTF-8, so the whole text is read as Windows-1252, where 93
    // and 94 are curly quotes and 80 is the euro sign.
    QTest::newRow("not UTF-8: Windows-1252") << "caf\xE9 \x93x\x94\t\x80"_ba << QStringList{u"café “x”\t€"_s};
    // Read as Windows-1252, every accent of a UTF-8 file cut short would change.
    QTest::newRow("UTF-8 cut in its last character")
        << "ca\xC3\xB1\xC3\xB3n\tni\xC3"_ba << QStringList{u"cañón\tni\uFFFD"_s};
    // F0 announces four bytes and only three are there. The text still counts as UTF-8, and each
    // of the three bytes becomes a U+FFFD.
    QTest::newRow("UTF-8 cut in a four-byte character")
        << "\xC3\xB1\xF0\x9F\x98"_ba << QStringList{u"ñ\uFFFD\uFFFD\uFFFD"_s};
    // The E9 in the middle already rules out UTF-8, so the final C3 is not taken for a cut
    // character but read as "Ã".
    QTest::newRow("Windows-1252 ending in a lead byte") << "caf\xE9 ni\xC3"_ba << QStringList{u"café niÃ"_s};
    // The mark settles the encoding: the stray FF becomes U+FFFD and does not turn "ñ" into two
    // Windows-1252 characters.
    QTest::newRow("UTF-8 mark, then a stray byte") << "\xEF\xBB\xBF\xC3\xB1\xFF"_ba << QStringList{u"ñ\uFFFD"_s};
    // A pair stays one character; a half alone would change when the list is saved as UTF-8.
    QTest::newRow("UTF-16 surrogate without its partner")
        << "\xFE\xFF\xD8\x00\x00\x41\xDE\x00\xD8\x3D\xDE\x00"_ba << QStringList{u"\uFFFDA\uFFFD😀"_s};
}

void FilesTest::guessedEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TextInputStream stream(bytes, TextEncoding::Guess);
    QCOMPARE(linesOf(stream), lines);
}

void FilesTest::nulAmongTheFirstCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<bool>("holdsNul");
    // Characters, not bytes, are counted: each ñ is two bytes and one character.
    const QByteArray afterThreeAccents("\xC3\xB1\xC3\xB1\xC3\xB1\0", 7);
    // The array's length is given as 7 because it ends in a NUL, which would otherwise count as
    // the literal's end. The NUL is the fourth character, so looking at four finds it and looking
    // at three does not.
    QTest::newRow("NUL the last character looked at") << afterThreeAccents << qsizetype(4) << true;
    QTest::newRow("NUL just after the characters looked at") << afterThreeAccents << qsizetype(3) << false;
    // A character beyond U+FFFF takes two UTF-16 units.
    const QByteArray afterAnEmoji("\xF0\x9F\x98\x80\0", 5);
    // The emoji fills units one and two, so the NUL is the third.
    QTest::newRow("NUL after a four-byte character") << afterAnEmoji << qsizetype(3) << true;
    QTest::newRow("NUL beyond a four-byte character") << afterAnEmoji << qsizetype(2) << false;
    // Decoding drops the first byte-order mark; a second one is a character of the text.
    const QByteArray afterTwoMarks("\xEF\xBB\xBF\xEF\xBB\xBF"
                                   "a\0",
                                   8);
    // With the first mark gone the text is U+FEFF, "a", NUL: the NUL is third.
    QTest::newRow("NUL after two byte-order marks") << afterTwoMarks << qsizetype(3) << true;
    QTest::newRow("NUL beyond two byte-order marks") << afterTwoMarks << qsizetype(2) << false;
    // In UTF-16 a NUL character is two zero bytes.
    const QByteArray utf16("\xFF\xFE\x61\x00\x00\x00", 6);
    QTest::newRow("UTF-16 NUL within") << utf16 << qsizetype(2) << true;
    QTest::newRow("UTF-16 NUL beyond") << utf16 << qsizetype(1) << false;
    // Asking for more characters than the text has is allowed and finds nothing.
    QTest::newRow("UTF-16 without NUL") << "\xFF\xFE\x61\x00"_ba << qsizetype(100) << false;
    // One byte is one character here, so the NUL after "café" is the fifth.
    QTest::newRow("Windows-1252 NUL within") << QByteArray("caf\xE9\0", 5) << qsizetype(5) << true;
    QTest::newRow("Windows-1252 NUL beyond") << QByteArray("caf\xE9\0", 5) << qsizetype(4) << false;
}

void FilesTest::nulAmongTheFirstCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, characters);
    QFETCH(bool, holdsNul);
    TextInputStream stream(bytes, TextEncoding::Guess);
    QCOMPARE(stream.holdsNulWithin(characters), holdsNul);
    // Reading lines does not change what the whole text holds.
    stream.ReadLine();
    QCOMPARE(stream.holdsNulWithin(characters), holdsNul);
}

void FilesTest::saveReplacesTheWholeFile()
{
    // Longer than the new text, so that writing over it in place would leave a tail behind.
    fixture_.writePreferencesFile(u"words.txt"_s, QByteArray("a much longer old content\nthat must go\n"));
    const auto stream = SpecialFolder::Preferences().Child(u"words.txt"_s).CreateTextFile();
    stream->WriteLine(u"ñandú\tostrich"_s);
    // An empty line is written as a line end alone, the second \n in the expected bytes.
    stream->WriteLine(u""_s);
    QCOMPARE(stream->Close(), std::nullopt);
    QCOMPARE(fixture_.readPreferencesFile(u"words.txt"_s), QByteArray("ñandú\tostrich\n\n"));
    // The listing also shows that no temporary file is left beside the saved one.
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList(QDir::Files), QStringList{u"words.txt"_s});
}

void FilesTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("lines");
    // Each line takes 36 bytes in UTF-8 with its line end: 2000 lines make 72,000 bytes, and the
    // 150 of the other row make 5,400. Both are over the 4,096 allowed, so a shorter or smaller
    // set of lines could end up fitting.
    QTest::newRow("text larger than one write") << 2000;
    // Smaller than any buffer on the way: it reaches the disk only when the file is closed.
    QTest::newRow("text smaller than one write") << 150;
}

void FilesTest::failedWriteKeepsTheOldFile()
{
    QFETCH(int, lines);
    const QByteArray old("old\tviejo\n");
    fixture_.writePreferencesFile(u"words.txt"_s, old);
    // Declared outside the block so that it outlives the limit, which ends with the block before
    // the files are checked.
    std::optional<QString> failure;
    {
        const FileSizeLimit limit(4096);
        const auto stream = SpecialFolder::Preferences().Child(u"words.txt"_s).CreateTextFile();
        for (int i = 0; i < lines; ++i)
            stream->WriteLine(u"a line that will not fit\tuna línea"_s);
        // Close has to run while the limit still holds, since the small text reaches the disk only
        // here.
        failure = stream->Close();
    }
    QVERIFY(failure.has_value());
    QVERIFY(!failure->isEmpty());
    QCOMPARE(fixture_.readPreferencesFile(u"words.txt"_s), old);
    // The unfinished new file must be gone too, not only the old one kept.
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList(QDir::Files), QStringList{u"words.txt"_s});
}

void FilesTest::onlyOrdinaryFilesAreReadAndWritten_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QString>("reason");
    // Each reason is compared word for word, for reading and for writing alike.
    QTest::newRow("folder") << FileKind::Folder << u"it is a folder, not a file"_s;
    QTest::newRow("named pipe") << FileKind::Fifo << u"it is not an ordinary file"_s;
    QTest::newRow("link to an endless device") << FileKind::EndlessDevice << u"it is not an ordinary file"_s;
}

void FilesTest::onlyOrdinaryFilesAreReadAndWritten()
{
    QFETCH(FileKind, kind);
    QFETCH(QString, reason);
    const FolderItem item = SpecialFolder::Preferences().Child(u"odd"_s);
    // Made at the very path that is then opened, so the item meets the odd file under its own
    // name.
    makeFile(kind, item.path());
    const TextFileRead read = item.OpenAsTextFile();
    QVERIFY(!read.stream);
    QCOMPARE(read.failure, reason);

    // Saving must refuse these as well: replacing the path by a new file would put an ordinary
    // file where the folder, pipe or link was.
    const auto stream = item.CreateTextFile();
    stream->WriteLine(u"never written"_s);
    QCOMPARE(stream->Close(), reason);
    // QDir::System is needed for the pipe to be listed. The one entry shows that the refused save
    // left nothing beside it.
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"odd"_s});
}

void FilesTest::readErrorIsNotTheEnd()
{
    // Nine bytes a line, 900,000 in all.
    const QByteArray content = QByteArray("cat\tgato\n").repeated(100'000);
    const FolderItem file = SpecialFolder::Preferences().Child(u"words.txt"_s);
    makeFile(FileKind::FailingRead, file.path(), content);
    const TextFileRead read = file.OpenAsTextFile();
    // A read that breaks off must give no stream at all: the part read so far would look like a
    // complete, shorter file.
    QVERIFY(!read.stream);
    QCOMPARE(read.failure, u"Input/output error"_s);
}

void FilesTest::unfinishedSavesAreRemoved()
{
    // A leftover is the file's own name, a dot and exactly six letters or digits.
    const QStringList leftovers{u"words.txt.AbC123"_s, u"words.txt.zzzzzz"_s, u"words.txt.000000"_s};
    // Near misses that must stay: another file's name, the file itself, endings of three and seven
    // characters, six characters with a hyphen among them, and a name that merely ends like a
    // leftover.
    const QStringList others{u"other.txt.AbC123"_s,  u"words.txt"_s,        u"words.txt.bak"_s,
                             u"words.txt.AbC1234"_s, u"words.txt.AbC12-"_s, u"xwords.txt.AbC123"_s};
    for (const QString& name : leftovers + others)
        fixture_.writePreferencesFile(name, "x");
    removeUnfinishedSaves(SpecialFolder::Preferences().Child(u"words.txt"_s));
    // Sorted because the listing below comes back in order of name.
    QStringList left = others;
    left.sort();
    QCOMPARE(QDir(fixture_.preferencesFolder()).entryList(QDir::Files, QDir::Name), left);
}

void FilesTest::uncreatableFileReportsWhy()
{
    // An ordinary file stands where the path needs a folder. This fails for root too, which
    // missing permissions would not.
    fixture_.writePreferencesFile(u"plain-file"_s, QByteArray("x"));
    const FolderItem impossible(fixture_.preferencesFile(u"plain-file/words.txt"_s));
    // A stream is returned even though nothing can be created; the reason comes from Close, so
    // writing in between must be harmless.
    const auto stream = impossible.CreateTextFile();
    stream->WriteLine(u"lost"_s);
    const std::optional<QString> failure = stream->Close();
    QVERIFY(failure.has_value());
    QVERIFY(!failure->isEmpty());
    QVERIFY(!impossible.Exists());
    QVERIFY(!impossible.OpenAsTextFile().stream);
}

void FilesTest::streamDroppedWithoutCloseKeepsTheOldFile()
{
    fixture_.writePreferencesFile(u"words.txt"_s, QByteArray("old\n"));
    // The stream is a temporary and is destroyed at the end of this statement. Without Close the
    // new text is discarded, so a save takes effect only when it is closed.
    SpecialFolder::Preferences().Child(u"words.txt"_s).CreateTextFile()->WriteLine(u"new"_s);
    QCOMPARE(fixture_.readPreferencesFile(u"words.txt"_s), QByteArray("old\n"));
}
