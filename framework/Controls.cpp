// The controls a window declares in its table: each is the Qt widget itself, named as in the table.
#include "framework/widgets/Controls.h"

#include "framework/core/Text.h"
#include "framework/widgets/Fonts.h"

// Builds the widgets of a window from its table entries. Each constructor hands its entry to
// applyTable, which sets object name, geometry, font, colour and visibility alike for all, and
// then sets what its own kind of widget needs. ProgressBar and Separator take no style and pass a
// default one.
void applyTable(QWidget* control, const QString& name, const Place& place, const Style& style)
{
    control->setObjectName(name);
    control->setGeometry(place.left, place.top, place.width, place.height);
    // With no font named the control keeps its own family; size and weight are still overwritten
    // below.
    QFont font = style.font.isEmpty() ? control->font() : namedFont(style.font);
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    control->setFont(font);
    if (style.red) {
        QPalette palette = control->palette();
        // Labels draw with WindowText and text fields with Text, so both roles turn red.
        palette.setColor(QPalette::WindowText, QColor(255, 2, 20));
        palette.setColor(QPalette::Text, QColor(255, 2, 20));
        control->setPalette(palette);
    }
    control->setVisible(style.visible);
}

QValidator::State OneLineValidator::validate(QString& input, int&) const
{
    // Rewrites the input in place and accepts it, so a pasted text of several lines is joined
    // instead of refused.
    input = onOneLine(std::move(input));
    return Acceptable;
}

void labelControl(Label* label, QWidget* control)
{
    // "Answer: " gives "Answer". The name is taken once and does not follow later changes of the
    // label.
    QString name = label->text().trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    control->setAccessibleName(name);
    label->setBuddy(control);
}

Label::Label(QWidget* parent, const QString& name, const Place& place, const QString& text, const Style& style)
    : QLabel(text, parent)
{
    applyTable(this, name, place, style);
    setAlignment(style.align | Qt::AlignVCenter);
    // Otherwise Qt would guess the format and could render text that looks like markup.
    setTextFormat(Qt::PlainText);
}

PushButton::PushButton(QWidget* parent, const QString& name, const Place& place, const QString& caption,
                       const Style& style)
    : QPushButton(caption, parent)
{
    applyTable(this, name, place, style);
    // In a dialog Qt makes push buttons auto-default, and Enter could then press this one.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &PushButton::action);
}

void PushButton::Push()
{
    // Takes the same way as a mouse click, through clicked to action; a disabled button ignores
    // it.
    click();
}

TextField::TextField(QWidget* parent, const QString& name, const Place& place, const QString& text, const Style& style)
    : QLineEdit(text, parent)
{
    applyTable(this, name, place, style);
    setAlignment(style.align | Qt::AlignVCenter);
    // setValidator takes no ownership; the field deletes it as its parent.
    setValidator(new OneLineValidator(this));
}

TextArea::TextArea(QWidget* parent, const QString& name, const Place& place, const QString& text, const Style& style)
    : QPlainTextEdit(text, parent)
{
    applyTable(this, name, place, style);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

ComboBox::ComboBox(QWidget* parent, const QString& name, const Place& place, const Style& style) : QComboBox(parent)
{
    // Must come first: only an editable box has the line edit that carries the completer and that
    // the lambda below uses.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    applyTable(this, name, place, style);
    // A chosen row longer than the field shows its start.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { lineEdit()->home(false); });
}

void ComboBox::replaceRows(const QStringList& rows)
{
    // Rows added to an empty box would otherwise make the first one the choice.
    const QSignalBlocker blocker(this);
    // Read before clear(), which empties the edit field too.
    const QString text = currentText();
    clear();
    for (const QString& row : rows)
        addItem(paintedText(row), row);
    // Deselecting also empties the field, so the saved text goes back last.
    setCurrentIndex(-1);
    setEditText(text);
}

QString ComboBox::chosenText() const
{
    const int row = currentIndex();
    // Typing can leave the old index in place. With row 2 chosen and a letter added, the texts
    // differ and the typed text is returned, not row 2's data.
    if (row >= 0 && currentText() == itemText(row))
        return itemData(row).toString();
    return currentText();
}

ProgressBar::ProgressBar(QWidget* parent, const QString& name, const Place& place, int maximum) : QProgressBar(parent)
{
    applyTable(this, name, place, Style{});
    setRange(0, maximum);
    setTextVisible(false);
}

Separator::Separator(QWidget* parent, const QString& name, const Place& place) : QFrame(parent)
{
    applyTable(this, name, place, Style{});
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}
