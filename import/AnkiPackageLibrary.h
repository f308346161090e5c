// What the game asks of its library that reads Anki packages. That library links libzip, zstd and
// SQLite, which the game loads only when the player first opens a package, so that a start pays
// nothing for them: the game calls it through the two functions named here.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

struct AnkiNoteType
{
    qint64 id = 0;
    QString name;
    bool cloze = false;
    // The fields' names, in their order.
    QStringList fields;
};

// A note's fields as the collection holds them, in UTF-8: valid only during the call that hands
// them over, so that a note's text is decoded only where it is taken.
using AnkiNoteFields = QList<QByteArrayView>;

// Handed what a package holds, in this order: its note types and decks, then each note.
class AnkiPackageVisitor
{
public:
    virtual ~AnkiPackageVisitor() = default;
    // The decks are those that hold cards, besides the Default deck, by their full names.
    virtual void collection(const std::vector<AnkiNoteType>& noteTypes, const QStringList& decks) = 0;
    virtual void note(qint64 noteType, const AnkiNoteFields& fields) = 0;
};

struct AnkiPackageRead
{
    // Why the package cannot be read; empty when it was.
    QString failure;
    // Whether the archive holds pictures or sounds beside the collection.
    bool holdsMedia = false;
};

// Whether the zip archive on the device holds an Anki collection. The device is left where it was.
using HoldsAnkiCollection = bool (*)(QIODevice& device);
inline constexpr char HoldsAnkiCollectionName[] = "lexorinoHoldsAnkiCollection";

// Reads the package on the device: the collection its description names, decompressed to at most
// collectionLimit bytes, handed to the visitor.
using ReadAnkiPackage = void (*)(QIODevice& device, qint64 collectionLimit, AnkiPackageVisitor& visitor,
                                 AnkiPackageRead& read);
inline constexpr char ReadAnkiPackageName[] = "lexorinoReadAnkiPackage";
