// Load File of a current Anki package at a hundred thousand and a million notes, beside the same
// notes as Anki's notes in plain text, and the refusal of two zip bombs beside the smaller load.
#include "bench/BenchMain.h"
#include "bench/LoadFileMeasure.h"
#include "import/AnkiPackagePlugin.h"
#include "samples/AnkiPackages.h"
#include "samples/WordListFiles.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int Small = 100'000;
constexpr int Large = 1'000'000;
constexpr qint64 MiB = 1024 * 1024;
// Just past what the game copies out of a package.
constexpr qint64 BombSize = 1024 * MiB + MiB;

QDir folder;
std::map<int, qint64> collectionSizes;

QString notesPath(int rows)
{
    return folder.filePath(u"notes-%1.txt"_s.arg(rows));
}

QString packagePath(int rows)
{
    return folder.filePath(u"package-%1.apkg"_s.arg(rows));
}

// A collection of zeros, and one that starts as a database does.
enum class Bomb { Zeros, DatabaseHead };

QString bombPath(Bomb bomb)
{
    return folder.filePath(bomb == Bomb::Zeros ? u"bomb.apkg"_s : u"database-bomb.apkg"_s);
}

void AnkiNotesLoadFile(benchmark::State& state)
{
    measureLoadFile(state, notesPath(int(state.range(0))), Report::Shown, int(state.range(0)));
}

// The collection a load copies out lies in the temporary folder until the load ends.
void AnkiPackageLoadFile(benchmark::State& state)
{
    const int rows = int(state.range(0));
    measureLoadFile(state, packagePath(rows), Report::Shown, rows);
    state.counters["borrowed_MB"] = double(collectionSizes[rows]) / 1e6;
}

// Bombs are named with the load they are set beside. Zeros are refused at their first bytes.
void AnkiPackageBomb(benchmark::State& state)
{
    measureRefusedLoad(state, bombPath(Bomb::Zeros), u"its collection is not an SQLite database"_s);
    state.counters["borrowed_MB"] = 0;
}

// A bomb that starts as a database is refused once its copy passes the game's bound, which it
// borrows until then.
void AnkiPackageDatabaseBomb(benchmark::State& state)
{
    measureRefusedLoad(state, bombPath(Bomb::DatabaseHead),
                       u"its collection is larger than the 1024 MiB the game reads"_s);
    state.counters["borrowed_MB"] = double(1024 * MiB) / 1e6;
}

// Each package's load is set beside the same notes in plain text, and the bomb beside the smaller.
std::string floorOf(const std::string& name)
{
    for (const std::string package : {"AnkiPackageLoadFile/", "AnkiPackageBomb/", "AnkiPackageDatabaseBomb/"}) {
        if (name.starts_with(package))
            return "AnkiNotesLoadFile/" + name.substr(package.size());
    }
    return {};
}

void writeBomb(Bomb kind)
{
    const QByteArray head = kind == Bomb::Zeros ? QByteArray() : collectionBytes({}).first(100);
    const QByteArray bomb =
        zipBytes({{u"collection.anki21b"_s, zstdBytes(head + QByteArray(BombSize, '\0'))}, {u"meta"_s, metaBytes(3)}});
    QFile file(bombPath(kind));
    if (!file.open(QIODevice::WriteOnly) || file.write(bomb) != bomb.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

} // namespace

BENCHMARK(AnkiNotesLoadFile)->Arg(Small)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AnkiPackageLoadFile)->Arg(Small)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AnkiPackageBomb)->Arg(Small)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AnkiPackageDatabaseBomb)->Arg(Small)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(AnkiNotesLoadFile)->Arg(Large)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(AnkiPackageLoadFile)->Arg(Large)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[])
{
    return runBenchmarks(
        argc, argv,
        [](const QString& preferences) {
            setAnkiPackagePluginFolder(QStringLiteral(LEXORINO_ANKI_PACKAGE_FOLDER));
            folder = QDir(preferences);
            for (const int rows : {Small, Large}) {
                writeAnkiNotesFile(notesPath(rows), sortedRealisticRows(rows));
                collectionSizes[rows] = writeAnkiPackageFile(packagePath(rows), sortedRealisticRows(rows));
            }
            writeBomb(Bomb::Zeros);
            writeBomb(Bomb::DatabaseHead);
        },
        floorOf);
}
