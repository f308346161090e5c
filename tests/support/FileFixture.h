// A fresh start for each test of files: an empty preferences folder and the seams on.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class FileFixture
{
public:
    // Call from a test class's init(): a new preferences folder, seams enabled, fresh shared state.
    void init();
    // Call from cleanup(): fails the test if a dialog showed that the test did not script.
    void cleanup();

    QString preferencesFolder() const { return folder_->path(); }
    QString preferencesFile(const QString& name) const;
    // Writes a file in the preferences folder as raw bytes.
    void writePreferencesFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readPreferencesFile(const QString& name) const;

private:
    std::unique_ptr<QTemporaryDir> folder_;
};
