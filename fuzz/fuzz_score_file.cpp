// Fuzzes the high-score file's reader through a real file, and the parsing of one line.
#include "framework/Files.h"
#include "fuzz/FuzzSupport.h"
#include "scores/ScoreFile.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// The name is the text before the first TAB and the score the text from there to a second TAB.
void checkLineParsing(const QString& line)
{
    const ScoreEntry entry = parseScoreLine(line);
    FUZZ_REQUIRE(!entry.name.contains(u'\t') && !entry.score.contains(u'\t'));
    if (!line.contains(u'\t'))
        FUZZ_REQUIRE(entry.name == line && entry.score.isEmpty());
    else
        FUZZ_REQUIRE(line.startsWith(entry.name + u'\t' + entry.score));
}

void checkTable(const QList<ScoreEntry>& entries)
{
    FUZZ_REQUIRE(entries.size() == ScoreTableSize);
    for (const ScoreEntry& entry : entries)
        FUZZ_REQUIRE(!holdsTabOrLineEnd(entry.name) && !holdsTabOrLineEnd(entry.score));
}

// A missing file is written with the default table, which is what it reads.
void checkMissingFile(const PlayerFile& file)
{
    QFile::remove(file.item().path());
    FUZZ_REQUIRE(readScoreFile(file).entries == defaultScores());
    FUZZ_REQUIRE(file.item().Exists());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never the player's own preferences.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratchFolder()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    checkLineParsing(QString::fromUtf8(bytes));

    const PlayerFile file = highScoreFile();
    if (bytes.isEmpty())
        checkMissingFile(file);
    writeFileBytes(file.item().path(), bytes);
    const QList<ScoreEntry> entries = readScoreFile(file).entries;
    checkTable(entries);

    // The next save writes the table in the normal form, which reads back the same.
    FUZZ_REQUIRE(!writeScoreFile(file, entries).has_value());
    FUZZ_REQUIRE(readScoreFile(file).entries == entries);
    return 0;
}
