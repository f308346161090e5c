// A fresh start for each test of windows: what FileFixture gives, and no windows left over.
#pragma once

#include "tests/support/FileFixture.h"
#include "tests/support/Rows.h"

#include <QString>

class ListModel;
class Listbox;
class QLineEdit;
class QWidget;

class Fixture final : public FileFixture
{
public:
    // Call from cleanup(): destroys the windows and the application object, then checks and
    // removes what FileFixture made.
    void cleanup();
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
