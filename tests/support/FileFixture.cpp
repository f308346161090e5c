// A fresh start for each test of files: an empty preferences folder and the seams on.
#include "tests/support/FileFixture.h"

#include "tests/support/FileBytes.h"

#include "framework/core/TestSeams.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Points XDG_CONFIG_HOME at a new temporary folder and reads and writes test files in that same
// folder. init() has to come first: folder_ is null until then, and the path helpers use it
// unchecked.
void FileFixture::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->path()));
    TestSeams::enable();
}

void FileFixture::cleanup()
{
    // A mismatch returns here, and the folder then stays until the next init() replaces it.
    QCOMPARE(TestSeams::unscriptedDialogs(), QStringList{});
    folder_.reset();
}

QString FileFixture::preferencesFile(const QString& name) const
{
    return QDir(folder_->path()).filePath(name);
}

void FileFixture::writePreferencesFile(const QString& name, const QByteArray& bytes) const
{
    QVERIFY(writeFile(preferencesFile(name), bytes));
}

QByteArray FileFixture::readPreferencesFile(const QString& name) const
{
    return readFile(preferencesFile(name));
}
