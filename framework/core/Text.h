// The text functions the program is written with, and the framework's text equality.
#pragma once

#include <QString>
#include <QStringList>

// Decimal text of a whole number.
QString Str(qint64 value);

// The number at the start of a text after leading blanks; 0 when there is none.
double Val(const QString& text);

// A whole number laid out by a pattern of '#' (a digit shown when significant), '0' (a digit
// always shown) and ',' (group the digits in threes, with a comma whatever the locale).
// A value with no significant digit under an all-'#' pattern shows "0".
QString Format(qint64 value, const QString& pattern);

// Field n (counted from 1) of a text split at a separator; "" past the last field.
QString NthField(const QString& text, const QString& separator, int n);

// 1-based position of find in text, searching from start (0 or 1 = the beginning); 0 when absent.
// The search respects letter case.
int InStr(int start, const QString& text, const QString& find);

// length characters of text from the 1-based position start.
QString Mid(const QString& text, int start, int length);

int Len(const QString& text);

QString Chr(int code);

// The framework's text equality: equal ignoring letter case.
bool textEquals(const QString& a, const QString& b);

// The text with each line break and TAB as a space: a line of tab-delimited cells holds neither.
QString onOneLine(QString text);

// Names listed as a sentence lists them: "a", "a and b", "a, b and c".
QString inProse(const QStringList& names);

// Whether a file's name ends in a type such as ".csv", in any letter case.
bool hasFileType(QStringView fileName, QStringView type);

// At most limit characters from the start of text, never half of a character made of two.
QString leadingText(const QString& text, qsizetype limit);

// The characters of a text that a control paints: enough to fill any field, so that a text of
// megabytes is never laid out whole. A longer text is shown cut, ending in an ellipsis; only its
// painting is cut, never the text itself.
inline constexpr qsizetype PaintedTextLimit = 1000;
QString paintedText(const QString& text);
