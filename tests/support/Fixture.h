// A fresh start for each test: an empty preferences folder, the seams on, no windows left over.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class Listbox;
class QWidget;

class Fixture final
{
public:
    // Call from a test class's init(): a new preferences folder, seams enabled, fresh shared state.
    void init();
    // Call from cleanup(): destroys the windows and the application object, and fails the test
    // if a dialog showed that the test did not script.
    void cleanup();

    QString preferencesFolder() const { return folder_->path(); }
    QString preferencesFile(const QString& name) const;
    // Writes a file in the preferences folder as raw bytes.
    void writePreferencesFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readPreferencesFile(const QString& name) const;

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// Makes a window the active one, as a click on it would.
void activate(QWidget* window);
// Types each character as a key of its own, letters outside ASCII included.
void typeKeys(QWidget* widget, const QString& text);
// Clicks a cell of a list; a double click opens an editable cell for editing, as a player does.
void clickCell(Listbox& list, int row, int column);
void doubleClickCell(Listbox& list, int row, int column);
