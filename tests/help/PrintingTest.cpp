// The printing service: print dialog, page context in points, and the styled-text printer.
#include "tests/help/PrintingTest.h"

#include "framework/core/TestSeams.h"
#include "framework/print/Printing.h"
#include "framework/widgets/Controls.h"
#include "tests/help/LaidOutLines.h"
#include "tests/help/PrintedPdf.h"
#include "tests/support/ShownFonts.h"

#include <QDir>
#include <QFontInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Slack in points between a distance asked for and the one read back from the PDF, small beside
// the distances checked here, such as 36 and 72.
constexpr double tolerance = 0.5;

// Both seams are set before the dialog opens, since the answer is for the next one. Callers that
// read the PDF back hold the result in an inner block, so that it is destroyed before the file is
// opened.
std::unique_ptr<Graphics> printTo(const QString& path)
{
    TestSeams::answerNextPrintDialog(true);
    TestSeams::printToPdf(path);
    return OpenPrinterDialog();
}

void setCourier10Bold(Graphics& g)
{
    g.setTextFont(u"Courier"_s);
    g.setTextSize(10);
    g.setBold(true);
}

// Each line is two words, "line" and its number, which is why a full page is later expected to
// hold 2 * perBlock words. The running number makes a lost, doubled or swapped line show. A count
// of 0 gives an empty list.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(u"line "_s + QString::number(i));
    return lines;
}

// Flattens the pages in order, so that text can be compared whole, wherever the page breaks fell.
QStringList allWords(const QList<PrintedPage>& pages)
{
    QStringList words;
    for (const PrintedPage& page : pages) {
        for (const PrintedWord& word : page)
            words.append(word.text);
    }
    return words;
}

} // namespace

void PrintingTest::init()
{
    fixture_.init();
    // Each test and each data row gets a new folder, so a PDF left by an earlier one cannot be
    // read by mistake.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

QString PrintingTest::pdfPath() const
{
    return folder_->filePath(u"printed.pdf"_s);
}

void PrintingTest::cancelledDialogGivesNoPageContext()
{
    TestSeams::answerNextPrintDialog(false);
    // A path is set although the dialog is refused, so the last check shows that cancelling leaves
    // no file behind.
    TestSeams::printToPdf(pdfPath());
    QVERIFY(!OpenPrinterDialog());
    QVERIFY(!QFile::exists(pdfPath()));
}

void PrintingTest::printerThatCannotStartIsReported()
{
    // The answer has to be waiting before printing is tried, because the message comes up inside
    // the printTo call.
    TestSeams::answerNextMessage(1);
    QVERIFY(!printTo(folder_->filePath(u"no such folder/printed.pdf"_s)));
    QCOMPARE(TestSeams::shownMessages(), QStringList{u"The printer could not be started, so nothing was printed."_s});
}

void PrintingTest::drawsStringsInPointsOnEveryPage()
{
    {
        std::unique_ptr<Graphics> g = printTo(pdfPath());
        QVERIFY(g);
        g->DrawString(u"alpha"_s, 72, 100);
        g->DrawString(u"gamma"_s, 72, 172);
        g->NextPage();
        // 144 is 72 to the right of alpha at the same height, and gamma above is 72 below alpha.
        // The checks compare such distances and not absolute places, so the font's box around a
        // word cancels out.
        g->DrawString(u"beta"_s, 144, 100);
    }
    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), 2);
    const PrintedWord* alpha = findWord(pages[0], u"alpha"_s);
    const PrintedWord* gamma = findWord(pages[0], u"gamma"_s);
    const PrintedWord* beta = findWord(pages[1], u"beta"_s);
    // Checked before the boxes are used, since findWord may find no such word.
    QVERIFY(alpha && gamma && beta);
    QVERIFY(!findWord(pages[0], u"beta"_s));
    // An inch is 72 units on paper, whatever the printer's resolution.
    QVERIFY(qAbs(gamma->box.bottom() - alpha->box.bottom() - 72) < tolerance);
    QVERIFY(qAbs(beta->box.left() - alpha->box.left() - 72) < tolerance);
    QVERIFY(qAbs(beta->box.bottom() - alpha->box.bottom()) < tolerance);
}

void PrintingTest::fontsFollowTheSettings()
{
    {
        std::unique_ptr<Graphics> g = printTo(pdfPath());
        QVERIFY(g);
        setCourier10Bold(*g);
        // QFontInfo describes the font really matched, where the QFont itself would just repeat
        // the family asked for.
        QVERIFY(QFontInfo(g->font()).fixedPitch());
        QCOMPARE(QFontInfo(g->font()).family(), shownFamily(u"Courier"_s, u"Liberation Mono"_s));
        // Each string is one word without spaces, so the page reads back as five words in this
        // order: 0 and 1 in Courier, 2 and 3 in Arial at 10 points, 4 in Arial at 20.
        g->DrawString(u"iiiiii"_s, 36, 100);
        g->DrawString(u"MMMMMM"_s, 36, 150);
        g->setTextFont(u"Arial"_s);
        g->setBold(false);
        QCOMPARE(QFontInfo(g->font()).family(), shownFamily(u"Arial"_s, u"Liberation Sans"_s));
        g->DrawString(u"iiiiii"_s, 36, 200);
        g->DrawString(u"MMMMMM"_s, 36, 250);
        // Nothing but the size changes here, so word 4 must come out twice as wide as word 3.
        g->setTextSize(20);
        g->DrawString(u"MMMMMM"_s, 36, 300);
    }
    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].size(), 5);
    const auto width = [&](int i) { return pages[0][i].box.width(); };
    // Courier is fixed-pitch: six narrow letters take the room of six wide ones; in Arial they do not.
    QVERIFY(qAbs(width(0) - width(1)) < tolerance);
    QVERIFY(width(2) < width(3) / 2);
    // Six Courier letters at 10 points are 36 points wide.
    QVERIFY(qAbs(width(1) - 36) < 1);
    QVERIFY(qAbs(width(4) - 2 * width(3)) < 1);
}

void PrintingTest::blocksHoldWholeLinesInOrder_data()
{
    QTest::addColumn<int>("fullBlocks");
    QTest::addColumn<int>("extraLines");
    QTest::addColumn<int>("expectedPages");
    // Pages are the full blocks, plus one when lines are left over: 2 blocks and a line make 3
    // pages, while exactly 1 block must not open a second.
    QTest::newRow("one line") << 0 << 1 << 1;
    QTest::newRow("exactly one block") << 1 << 0 << 1;
    QTest::newRow("one line more than a block") << 1 << 1 << 2;
    QTest::newRow("two blocks and a line") << 2 << 1 << 3;
}

void PrintingTest::blocksHoldWholeLinesInOrder()
{
    QFETCH(int, fullBlocks);
    QFETCH(int, extraLines);
    QFETCH(int, expectedPages);
    const double blockHeight = 672;
    int perBlock = 0;
    QStringList lines;
    {
        std::unique_ptr<Graphics> g = printTo(pdfPath());
        QVERIFY(g);
        setCourier10Bold(*g);
        perBlock = linesPerBlock(g->font(), blockHeight);
        lines = numberedLines(fullBlocks * perBlock + extraLines);
        QWidget parent;
        const TextArea area(&parent, u"Area"_s, Place{0, 0, 100, 100}, lines.join(u'\n'), Style{});
        StyledTextPrinter printer(area, *g, 492);
        QVERIFY(!printer.Eof());
        while (!printer.Eof()) {
            printer.DrawBlock(36, 36, blockHeight);
            // Asked again after drawing: a new page after the last line would add an empty one,
            // and "exactly one block" would read back as 2 pages.
            if (!printer.Eof())
                g->NextPage();
        }
    }
    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), expectedPages);
    QCOMPARE(allWords(pages).join(u' '), lines.join(u' '));
    // Full pages alone are counted. The lines on a partly filled last page are covered by the
    // comparison of all words.
    for (int i = 0; i < fullBlocks; ++i)
        QCOMPARE(pages[i].size(), 2 * perBlock);
}

void PrintingTest::wrapsAtWordBoundariesInTheColumn()
{
    const double columnWidth = 200;
    QStringList words;
    // Lengths run from 1 to 9 and letters from a to z, each starting over on its own: "a", "bb",
    // up to nine i's, then "j", "kk". All sixty words differ, so a split or missing word shows in
    // the comparison.
    for (int i = 0; i < 60; ++i)
        words.append(QString(1 + i % 9, QChar(u'a' + i % 26)));
    {
        std::unique_ptr<Graphics> g = printTo(pdfPath());
        QVERIFY(g);
        setCourier10Bold(*g);
        QWidget parent;
        const TextArea area(&parent, u"Area"_s, Place{0, 0, 100, 100}, words.join(u' '), Style{});
        StyledTextPrinter printer(area, *g, columnWidth);
        printer.DrawBlock(36, 36, 672);
        QVERIFY(printer.Eof());
    }
    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(allWords(pages), words);
    // The column's left edge is taken from the leftmost word and not assumed to be 36.
    double left = pages[0].first().box.left();
    QSet<int> lineBottoms;
    for (const PrintedWord& word : pages[0]) {
        left = qMin(left, word.box.left());
        // Rounded, so that words on one line count as one bottom. At 6 points a letter the column
        // holds 33 letters, so the roughly 350 letters and spaces need far more than three lines.
        lineBottoms.insert(qRound(word.box.bottom()));
    }
    for (const PrintedWord& word : pages[0])
        QVERIFY2(word.box.right() <= left + columnWidth + tolerance, qPrintable(word.text));
    QVERIFY(lineBottoms.size() > 3);
}

void PrintingTest::lineTallerThanTheBlockStillAdvances()
{
    int calls = 0;
    {
        std::unique_ptr<Graphics> g = printTo(pdfPath());
        QVERIFY(g);
        setCourier10Bold(*g);
        QWidget parent;
        const TextArea area(&parent, u"Area"_s, Place{0, 0, 100, 100}, u"first\nsecond\nthird"_s, Style{});
        StyledTextPrinter printer(area, *g, 492);
        // The bound of 10 ends the loop if DrawBlock ever stops advancing. The count then differs
        // from 3 and the test fails instead of hanging.
        while (!printer.Eof() && calls < 10) {
            // A block 1 point high is too low for any of the lines, yet each call must use one up.
            // The 100 point steps keep the three apart on a single page.
            printer.DrawBlock(36, 36 + 100 * calls, 1);
            ++calls;
        }
    }
    QCOMPARE(calls, 3);
    QCOMPARE(allWords(readPdf(pdfPath())), (QStringList{u"first"_s, u"second"_s, u"third"_s}));
}
