// Reads a printed PDF back as words with their boxes, page by page, through pdftotext.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

struct PrintedWord
{
    QString text;
    QRectF box; // in points from the paper's top left corner
};

using PrintedPage = QList<PrintedWord>;

// The pages of the PDF at path; empty when there is no such file.
QList<PrintedPage> readPdf(const QString& path);

// The words on the page's lowest line, left to right.
QStringList footerWords(const PrintedPage& page);
// Every word above that line, in reading order.
QStringList bodyWords(const PrintedPage& page);
// The word on the page whose text is text, if there is one.
const PrintedWord* findWord(const PrintedPage& page, const QString& text);
