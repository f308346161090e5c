// The controls a window declares in its table: each is the Qt widget itself, named as in the table.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QValidator>

// Left, top, width and height in the window's content area.
struct Place
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How a control's text looks. An empty font name is the system font; sizes are in pixels.
struct Style
{
    QString font = QStringLiteral("Arial");
    int size = 12;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
    bool red = false;
    bool visible = true;
};

// Keeps a text to one line: a TAB, CR or LF typed or pasted becomes a space, since such a
// character would split the line the text is stored in.
class OneLineValidator final : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Gives a widget its name, place and style.
void applyTable(QWidget* control, const QString& name, const Place& place, const Style& style);

class Label;
// Names a control for screen readers after the label beside it ("Name:" names it "Name").
void labelControl(Label* label, QWidget* control);

class Label final : public QLabel
{
    Q_OBJECT

public:
    Label(QWidget* parent, const QString& name, const Place& place, const QString& text, const Style& style);
};

class PushButton final : public QPushButton
{
    Q_OBJECT

public:
    PushButton(QWidget* parent, const QString& name, const Place& place, const QString& caption, const Style& style);

    // Runs the button's action as if it were clicked; a disabled button does nothing.
    void Push();

    // The cancel button of its window is the one that Escape presses.
    bool isCancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }

Q_SIGNALS:
    void action();

private:
    bool cancel_ = false;
};

class TextField final : public QLineEdit
{
    Q_OBJECT

public:
    TextField(QWidget* parent, const QString& name, const Place& place, const QString& text, const Style& style);
};

class TextArea final : public QPlainTextEdit
{
    Q_OBJECT

public:
    TextArea(QWidget* parent, const QString& name, const Place& place, const QString& text, const Style& style);
};

// An editable text with a drop-down list of rows.
class ComboBox final : public QComboBox
{
    Q_OBJECT

public:
    ComboBox(QWidget* parent, const QString& name, const Place& place, const Style& style);

    // Replaces the rows without choosing one: the text stays as it was and no change is signalled.
    // A row shows at most the start of a very long text.
    void replaceRows(const QStringList& rows);
    // The text the player chose: a row's whole text while the field shows that row, else what the
    // field holds.
    QString chosenText() const;
};

class ProgressBar final : public QProgressBar
{
    Q_OBJECT

public:
    ProgressBar(QWidget* parent, const QString& name, const Place& place, int maximum);
};

// A horizontal line.
class Separator final : public QFrame
{
    Q_OBJECT

public:
    Separator(QWidget* parent, const QString& name, const Place& place);
};
