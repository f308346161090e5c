// What the tests of other programs' files share: the files as those programs write them, and
// KVTML files made of rows.
#pragma once

#include "import/FileForm.h"
#include "tests/support/Rows.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(FileForm)

// The files as Anki, KWordQuiz, Parley and Quizlet write them.
QByteArray peerFile(const QString& name);
// A KVTML file whose entries are those rows, with identifiers of these names and locales.
QByteArray kvtml(const QStringList& names, const QStringList& locales, const Rows& rows);
