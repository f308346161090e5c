// A fresh start for each test: an empty preferences folder, the seams on, no windows left over.
#pragma once

#include "tests/support/Rows.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class ListModel;
class Listbox;
class QLineEdit;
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

// Chooses an item of the application's menu bar, as a click on it would.
void triggerMenuItem(const QString& name);
// Makes a window the active one, as a click on it would.
void activate(QWidget* window);
// Types each character as a key of its own, letters outside ASCII included.
void typeKeys(QWidget* widget, const QString& text);
// A two-column list on parent that shows model.
Listbox* makeList(QWidget* parent, ListModel& model);
// The rows a list shows.
Rows rowsOf(const Listbox& list);
// Clicks a cell of a list.
void clickCell(Listbox& list, int row, int column);
// Double-clicks a cell, as a player opens it for editing; its editor, or nullptr when the cell
// cannot be edited.
QLineEdit* editCell(Listbox& list, int row, int column);
