// Controls made from a window's table: name, place, font, colour, alignment and visibility.
#include "tests/framework/ControlsTest.h"

#include "framework/widgets/Controls.h"
#include "tests/support/ShownFonts.h"

#include <QFontInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Builds controls from a Place and a Style and reads back what Qt reports about them. The
// table-driven tests come in pairs: the _data function fills the rows, and Qt Test runs the
// function of the same name once for each row, where QFETCH fetches the columns by name. Each test
// makes its own content widget as the parent of the control under test.
void ControlsTest::labelFollowsItsTable_data()
{
    QTest::addColumn<Style>("style");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("bold, centred, red, hidden")
        << Style{.size = 22, .bold = true, .align = Qt::AlignHCenter, .red = true, .visible = false}
        << QColor(255, 2, 20);
    QTest::newRow("plain, right-aligned") << Style{.size = 12, .align = Qt::AlignRight} << QColor(Qt::black);
    QTest::newRow("system font") << Style{.font = {}, .size = 10} << QColor(Qt::black);
}

void ControlsTest::labelFollowsItsTable()
{
    QFETCH(Style, style);
    QFETCH(QColor, colour);
    QWidget content;
    QPalette black = content.palette();
    // Fixes the inherited text colour, so that the rows without red can expect black whatever the
    // desktop theme.
    black.setColor(QPalette::WindowText, Qt::black);
    content.setPalette(black);
    // Shown before the label is made: isVisible() is false under a hidden parent, and a child
    // added to a shown parent stays hidden until it is shown itself.
    content.show();
    auto* label = new Label(&content, u"Banner"_s, Place{193, 37, 180, 30}, u"Nope!"_s, style);

    QCOMPARE(content.findChild<Label*>(u"Banner"_s), label);
    QCOMPARE(label->geometry(), QRect(193, 37, 180, 30));
    QCOMPARE(label->text(), u"Nope!"_s);
    QCOMPARE(label->font().pixelSize(), style.size);
    QCOMPARE(label->font().bold(), style.bold);
    // The system font row leaves the family empty, so there is no name to compare.
    if (!style.font.isEmpty())
        QCOMPARE(label->font().family(), style.font);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, style.align);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->isVisible(), style.visible);
}

void ControlsTest::tableFontsShowTheirStandIns_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("Arial") << u"Arial"_s << false << u"Liberation Sans"_s;
    QTest::newRow("Arial, bold") << u"Arial"_s << true << u"Liberation Sans"_s;
    QTest::newRow("Courier") << u"Courier"_s << false << u"Liberation Mono"_s;
    QTest::newRow("Courier, bold") << u"Courier"_s << true << u"Liberation Mono"_s;
}

void ControlsTest::tableFontsShowTheirStandIns()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, standIn);
    QWidget content;
    const auto* label =
        new Label(&content, u"Banner"_s, Place{0, 0, 180, 30}, u"Nope!"_s, Style{.font = family, .bold = bold});
    // QFontInfo tells which font was really matched; label->font() would only repeat the family
    // asked for.
    const QFontInfo shown(label->font());
    QCOMPARE(shown.family(), shownFamily(family, standIn));
    QCOMPARE(shown.bold(), bold);
}

void ControlsTest::comboBoxKeepsItsRowsWhenTextIsTyped()
{
    QWidget content;
    content.show();
    auto* combo = new ComboBox(&content, u"ComboBox1"_s, Place{166, 168, 237, 20}, Style{});
    combo->addItems({u"cat"_s, u"dog"_s});
    // Adding rows to an empty combo box selects the first one; -1 clears that, so typing starts
    // from an empty field.
    combo->setCurrentIndex(-1);
    QCOMPARE(combo->currentText(), QString());
    combo->setFocus();
    // Differs from the row "cat" in case only: a completion or a match with the row would change
    // the text to "cat".
    QTest::keyClicks(combo, u"Cat"_s);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->currentText(), u"Cat"_s);
    QCOMPARE(combo->count(), 2);
    QVERIFY(!combo->completer());
}

void ControlsTest::textFieldKeepsTextOnOneLine()
{
    QWidget content;
    auto* field = new TextField(&content, u"NewWord"_s, Place{18, 288, 267, 22}, u""_s, Style{});
    // The tab, the CR and the LF each become one space, hence two spaces before "all".
    field->insert(u"good\tmorning\r\nall"_s);
    QCOMPARE(field->text(), u"good morning  all"_s);
}
