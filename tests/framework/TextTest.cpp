// The text functions and the framework's text equality.
#include "tests/framework/TextTest.h"

#include "framework/core/Text.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each method ending in _data fills a table, and Qt Test runs the method of the same name once per
// row, fetching the columns by name. Every row is a pair of input and exact expected result for
// one framework function, so a new case needs only a new row. The tests share no state and need no
// running application object of their own.
void TextTest::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole number") << u"40"_s << 40.0;
    QTest::newRow("leading blanks") << u"   17"_s << 17.0;
    QTest::newRow("negative") << u"-20"_s << -20.0;
    QTest::newRow("decimal") << u"2.5"_s << 2.5;
    QTest::newRow("trailing text") << u"12abc"_s << 12.0;
    // Reading stops at the first character that cannot continue the number: the second point ends
    // "3.0.1" after 3.0, so only the leading part of a version counts.
    QTest::newRow("version field") << u"3.0.1"_s << 3.0;
    QTest::newRow("exponent") << u"1e3"_s << 1000.0;
    // An e with no digits after it is not an exponent; the number before it still counts, giving 7
    // rather than 0.
    QTest::newRow("dangling exponent") << u"7e"_s << 7.0;
    QTest::newRow("empty") << u""_s << 0.0;
    QTest::newRow("single space") << u" "_s << 0.0;
    QTest::newRow("word") << u"abc"_s << 0.0;
    QTest::newRow("sign only") << u"-"_s << 0.0;
    QTest::newRow("point only") << u"."_s << 0.0;
    // U+0663 is a digit to Unicode, so a reader built on a general digit test would return 3 here.
    // Only 0 to 9 may count.
    QTest::newRow("non-ASCII digit") << u"\u0663"_s << 0.0;
}

void TextTest::val()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference, which shrinks to nothing at zero: the
    // rows expecting 0.0 need exactly zero.
    QCOMPARE(Val(text), value);
}

void TextTest::format_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped thousands") << qint64(1840) << u"###,###,###"_s << u"1,840"_s;
    QTest::newRow("below a thousand") << qint64(999) << u"###,###,###"_s << u"999"_s;
    QTest::newRow("millions") << qint64(1234567) << u"###,###,###"_s << u"1,234,567"_s;
    // A # place normally drops leading zeros, but zero itself must still print one digit rather
    // than an empty text.
    QTest::newRow("zero") << qint64(0) << u"###,###,###"_s << u"0"_s;
    QTest::newRow("negative") << qint64(-1500) << u"###,###,###"_s << u"-1,500"_s;
    QTest::newRow("ungrouped") << qint64(1840) << u"#####"_s << u"1840"_s;
    // A 0 place is filled even without a digit for it: 7 in three places becomes 007, where ###
    // would leave 7.
    QTest::newRow("mandatory digits") << qint64(7) << u"000"_s << u"007"_s;
}

void TextTest::format()
{
    QFETCH(qint64, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(Format(value, pattern), text);
}

void TextTest::nthField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("first of two") << u"cat\tgato"_s << 1 << u"cat"_s;
    QTest::newRow("second of two") << u"cat\tgato"_s << 2 << u"gato"_s;
    QTest::newRow("no separator, first") << u"house"_s << 1 << u"house"_s;
    QTest::newRow("no separator, second") << u"house"_s << 2 << u""_s;
    QTest::newRow("second of three") << u"one\tuno\textra"_s << 2 << u"uno"_s;
    QTest::newRow("leading separator") << u"\tuno"_s << 1 << u""_s;
    QTest::newRow("past the end") << u"a\tb"_s << 3 << u""_s;
    // Fields count from 1, so 0 is as much out of range as 3 is for two fields. Both give an empty
    // text, the same answer as for a field that is really empty.
    QTest::newRow("zero") << u"a\tb"_s << 0 << u""_s;
    QTest::newRow("spaces kept") << u" a \t b "_s << 2 << u" b "_s;
}

void TextTest::nthField()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, field);
    // Chr(9) is the tab, the separator in every row of the table.
    QCOMPARE(NthField(text, Chr(9), n), field);
}

void TextTest::inStrAndMid_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("position");
    QTest::newRow("from the beginning") << 0 << u"<a>1</a>"_s << u"<a>"_s << 1;
    QTest::newRow("start 1 is the beginning") << 1 << u"xx<a>"_s << u"<a>"_s << 3;
    // The position is counted from the start of the text, not from where the search began:
    // character 4 is the 1, and the closing tag begins at 5.
    QTest::newRow("from a later start") << 4 << u"<a>1</a>"_s << u"</a>"_s << 5;
    QTest::newRow("absent") << 0 << u"<a>1</a>"_s << u"<b>"_s << 0;
    QTest::newRow("letter case counts") << 0 << u"<A>"_s << u"<a>"_s << 0;
    QTest::newRow("start past the end") << 20 << u"abc"_s << u"c"_s << 0;
}

void TextTest::inStrAndMid()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, position);
    QCOMPARE(InStr(start, text, find), position);
    // Zero means not found and is no position to cut at. When found, Mid must count as InStr does:
    // in "xx<a>" the position is 3, and three characters from there give back "<a>".
    if (position > 0)
        QCOMPARE(Mid(text, position, Len(find)), find);
}

void TextTest::textEquality_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << u"True"_s << u"True"_s << true;
    QTest::newRow("letter case") << u"true"_s << u"TRUE"_s << true;
    // Letter case is ignored beyond ASCII too, so Á equals á, while the accent itself still tells
    // esta from está.
    QTest::newRow("accented letter case") << u"ÁRBOL"_s << u"árbol"_s << true;
    QTest::newRow("leading blank") << u" True"_s << u"True"_s << false;
    QTest::newRow("accent differs") << u"esta"_s << u"está"_s << false;
    QTest::newRow("empty") << u""_s << u""_s << true;
}

void TextTest::textEquality()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(textEquals(a, b), equal);
}
