// Anki packages built for the tests and benchmarks from what is known of Anki's format: SQLite
// collections of schema 11 and 18, zstd, a protobuf package description and the zip archive
// around them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

struct MadeNoteType
{
    qint64 id;
    QString name;
    QStringList fields;
    bool cloze = false;
};

struct MadeNote
{
    qint64 noteType;
    QStringList fields;
    qint64 deck = 1;
};

struct MadeCollection
{
    // 11 keeps note types and decks as JSON in col; 18 in tables of their own.
    int schema = 18;
    std::vector<MadeNoteType> noteTypes;
    std::vector<MadeNote> notes;
    // Besides Default, which every collection holds as deck 1.
    std::map<qint64, QString> decks;
    // As Anki leaves its collections.
    bool wal = true;
};

// The bytes of an SQLite file holding the collection.
QByteArray collectionBytes(const MadeCollection& collection);

// The collection Anki puts beside a newer one, whose one note asks to update Anki.
QByteArray dummyCollectionBytes();

QByteArray zstdBytes(const QByteArray& bytes);

// PackageMetadata with its version; none written for 0, as proto3 leaves a zero out.
QByteArray metaBytes(int version);

// The bytes of an SQLite file made by the statements.
QByteArray databaseBytes(const char* sql);

struct MadeEntry
{
    QString name;
    QByteArray bytes;
    // Encrypted with AES where given.
    QByteArray password = {};
    // Stored as it is rather than deflated.
    bool stored = false;
};

// A zip archive of the entries.
QByteArray zipBytes(const std::vector<MadeEntry>& entries);

// A current package as Anki writes it: the collection compressed as collection.anki21b and the
// description saying version 3, both stored, the dummy beside them, and a picture.
QByteArray currentPackage(const MadeCollection& collection);
// The same around the bytes of a collection.
QByteArray currentPackage(const QByteArray& collection);
