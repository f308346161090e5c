// Fuzzes the saves of the player's files and of a KVTML export through real files: what the game
// read or holds is written, and read back the same at the next start; the list's order of the rows
// read, and the ranking of the scores read. Each input saves a file, so this target runs far
// slower than the readers' own.
#include "base/SoundSetting.h"
#include "framework/core/Files.h"
#include "framework/core/Text.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ListRowChecks.h"
#include "fuzz/PeerRowChecks.h"
#include "import/ImportFile.h"
#include "import/KvtmlReader.h"
#include "import/RowLines.h"
#include "samples/FileBytes.h"
#include "scores/ScoreFile.h"
#include "wordlist/KvtmlWriter.h"
#include "wordlist/WordList.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::vector<QString> listCells(const WordList& list)
{
    std::vector<QString> cells;
    for (int row = 0; row < list.count(); ++row) {
        cells.push_back(list.rows().cell(row, 0));
        cells.push_back(list.rows().cell(row, 1));
    }
    return cells;
}

// The rows read from any text, sorted as Load File sorts them, survive the save at quit and the
// read at the next start.
void checkWordListFile(const QByteArray& bytes)
{
    TextInputStream stream(bytes, WordListEncoding);
    WordList list;
    checkSortedListRows(list, readRowLines(stream));
    bool saveFailed = false;
    QObject::connect(&list, &WordList::saveFailed, &list, [&saveFailed] { saveFailed = true; });
    list.save();
    FUZZ_REQUIRE(!saveFailed);
    // Marks that start a file are dropped, as a joined file's are: a first cell sorted to the top
    // loses its leading ones.
    std::vector<QString> saved = listCells(list);
    if (!saved.empty()) {
        while (saved.front().startsWith(QChar::ByteOrderMark))
            saved.front().remove(0, 1);
    }
    WordList next;
    next.load();
    FUZZ_REQUIRE(listCells(next) == saved);
}

// A new entry is ranked by a bubble sort: best first by numeric value, equal scores in their
// order, nothing lost.
void checkRanking(QList<ScoreEntry> entries)
{
    std::vector<std::pair<double, qsizetype>> ranked;
    for (qsizetype row = 0; row < entries.size(); ++row)
        ranked.emplace_back(Val(entries[row].score), row);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const QList<ScoreEntry> read = entries;
    bubbleSortScores(entries);
    for (qsizetype row = 0; row < entries.size(); ++row)
        FUZZ_REQUIRE(entries[row] == read[ranked[size_t(row)].second]);
}

// A missing file is written with the default table, which is what it reads; any table read is
// saved in the normal form, which reads back the same.
void checkScoreFile(const QByteArray& bytes)
{
    const PlayerFile file = highScoreFile();
    if (bytes.isEmpty()) {
        QFile::remove(file.item().path());
        FUZZ_REQUIRE(readScoreFile(file).entries == defaultScores());
        FUZZ_REQUIRE(file.item().Exists());
    }
    TextInputStream stream(bytes, ScoreFileEncoding);
    const QList<ScoreEntry> entries = readScoreLines(stream);
    checkRanking(entries);
    FUZZ_REQUIRE(!writeScoreFile(file, entries).has_value());
    const ScoreFileRead read = readScoreFile(file);
    FUZZ_REQUIRE(read.failure.isEmpty() && read.entries == entries);
}

bool loadedSoundSetting()
{
    SoundSetting setting;
    setting.load();
    return setting.SoundFlag();
}

// The file read from its path says what its text says; closing writes the one word back, which
// the next start reads the same way. With no file, sound is on and the file is made holding "True".
void checkPreferencesFile(const QByteArray& bytes)
{
    const QString path = SpecialFolder::Preferences().Child(u"lexorino.plist"_s).path();
    if (bytes.isEmpty()) {
        QFile::remove(path);
        FUZZ_REQUIRE(loadedSoundSetting());
        FUZZ_REQUIRE(readFile(path) == "True\n");
    }
    FUZZ_REQUIRE(writeFile(path, bytes));
    SoundSetting setting;
    setting.load();
    const bool soundOn = setting.SoundFlag();
    TextInputStream stream(bytes, PreferencesEncoding);
    FUZZ_REQUIRE(soundOn == saysSoundOn(stream));
    setting.save();
    FUZZ_REQUIRE(readFile(path) == (soundOn ? "True\n" : "False\n"));
    FUZZ_REQUIRE(loadedSoundSetting() == soundOn);
}

// The bytes taken two at a time as UTF-16 units, any at all, in cells split where a row line
// would split them, so that none holds a TAB or a line end.
std::vector<QString> cellsOfUnits(const QByteArray& bytes)
{
    QString units(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(units.data(), bytes.constData(), size_t(units.size()) * sizeof(QChar));
    std::vector<QString> cells(1);
    for (const QChar unit : units) {
        if (unit == u'\t' || unit == u'\r' || unit == u'\n')
            cells.emplace_back();
        else
            cells.back() += unit;
    }
    if (cells.size() % 2 != 0)
        cells.emplace_back();
    return cells;
}

// The text as XML 1.0 holds it: TAB, the line ends and every character from U+0020 on, but for
// surrogates without their partner, U+FFFE and U+FFFF, which become U+FFFD.
QString asXmlHoldsIt(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool held = unit == u'\t' || unit == u'\n' || unit == u'\r' || (unit >= 0x20 && unit < 0xD800) ||
                          (unit >= 0xE000 && unit < 0xFFFE);
        if (!held)
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

std::vector<QString> kvtmlCells(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    FUZZ_REQUIRE(device.open(QIODevice::ReadOnly) && device.seek(bytes.size()));
    return readKvtml(bytes, device).cells;
}

// Every row exported as KVTML comes back from Load File, a row with both cells empty too: those
// read from a KVTML file, and any texts at all.
void checkKvtmlExport(const QByteArray& bytes)
{
    std::vector<QString> cells = kvtmlCells(bytes);
    for (QString& cell : cellsOfUnits(bytes))
        cells.push_back(std::move(cell));
    WordList list;
    list.replaceRows(cells);
    const FolderItem file(QDir(scratchFolder()).filePath(u"words.kvtml"_s));
    FUZZ_REQUIRE(!list.exportTo(file).has_value());

    const ImportedRows read = readImportedRows(file);
    FUZZ_REQUIRE(read.refusal.isEmpty());
    FUZZ_REQUIRE(read.form == FileForm::Kvtml && !read.swapped);
    std::vector<QString> expected;
    expected.reserve(cells.size());
    for (const QString& cell : cells)
        expected.push_back(asXmlHoldsIt(cell));
    FUZZ_REQUIRE(read.cells == expected);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never the player's own preferences.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratchFolder()));
    return 0;
}

// The first byte chooses the file, the rest is its text or the rows' source.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = inputBytes(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        checkWordListFile(bytes);
        break;
    case 1:
        checkScoreFile(bytes);
        break;
    case 2:
        checkPreferencesFile(bytes);
        break;
    default:
        checkKvtmlExport(bytes);
        break;
    }
    return 0;
}
