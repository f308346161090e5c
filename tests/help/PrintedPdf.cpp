// Reads a printed PDF back as words with their boxes, page by page, through pdftotext.
#include "tests/help/PrintedPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Words on one line share their bottom edge to within this many points.
constexpr double sameLine = 1.0;

// Vertical positions grow downwards, so the largest bottom edge belongs to the lowest word. A page
// without words gives 0.
double lowestBottom(const PrintedPage& page)
{
    double bottom = 0;
    for (const PrintedWord& word : page)
        bottom = std::max(bottom, word.box.bottom());
    return bottom;
}

// The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and replacing "&amp;"
// first would turn it into "<".
QString unescape(QString text)
{
    return text.replace(u"&quot;"_s, u"\""_s)
        .replace(u"&apos;"_s, u"'"_s)
        .replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&amp;"_s, u"&"_s);
}

} // namespace

QList<PrintedPage> readPdf(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s});
    // A tool that is missing, too slow or failing gives the same empty list as a missing file, but
    // with a warning, so that the two can be told apart in the test's output.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) {
        qWarning("pdftotext could not read the PDF");
        return {};
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The lazy match stops at the nearest closing tag, so pages are not merged, and the dot must
    // match line breaks because a page's words are spread over many lines.
    static const QRegularExpression pagePattern(u"<page [^>]*>(.*?)</page>"_s,
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordPattern(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<PrintedPage> pages;
    for (const QRegularExpressionMatch& pageMatch : pagePattern.globalMatch(html)) {
        PrintedPage page;
        const QString content = pageMatch.captured(1);
        for (const QRegularExpressionMatch& w : wordPattern.globalMatch(content)) {
            const QPointF topLeft(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF bottomRight(w.captured(3).toDouble(), w.captured(4).toDouble());
            page.append({unescape(w.captured(5)), QRectF(topLeft, bottomRight)});
        }
        // A page is added even when no word was found on it, so the number of pages stays right
        // for blank ones.
        pages.append(page);
    }
    return pages;
}

// With the lowest bottom at 760, a word ending at 759.4 belongs to the footer and one ending at
// 759 does not. The sort by left edge makes the result independent of the order in which the words
// were listed.
QStringList footerWords(const PrintedPage& page)
{
    const double bottom = lowestBottom(page);
    PrintedPage footer;
    std::copy_if(page.cbegin(), page.cend(), std::back_inserter(footer),
                 [bottom](const PrintedWord& word) { return word.box.bottom() > bottom - sameLine; });
    std::sort(footer.begin(), footer.end(),
              [](const PrintedWord& a, const PrintedWord& b) { return a.box.left() < b.box.left(); });
    QStringList words;
    for (const PrintedWord& word : footer)
        words.append(word.text);
    return words;
}

// Takes exactly the words that footerWords leaves out, in the order they were read. A page with a
// single line therefore has no body words.
QStringList bodyWords(const PrintedPage& page)
{
    const double bottom = lowestBottom(page);
    QStringList words;
    for (const PrintedWord& word : page) {
        if (word.box.bottom() <= bottom - sameLine)
            words.append(word.text);
    }
    return words;
}

// Gives the first match when the text occurs more than once. The pointer leads into the page
// passed in, so that page must outlive it and stay unchanged.
const PrintedWord* findWord(const PrintedPage& page, const QString& text)
{
    const auto found =
        std::find_if(page.cbegin(), page.cend(), [&text](const PrintedWord& word) { return word.text == text; });
    return found == page.cend() ? nullptr : &*found;
}
