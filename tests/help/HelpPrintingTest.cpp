// "Print Help" from the main window and the Help window: pages, footers, cancelling, shortcuts.
#include "tests/help/HelpPrintingTest.h"

#include "app/Startup.h"
#include "framework/core/TestSeams.h"
#include "framework/print/Printing.h"
#include "framework/widgets/Controls.h"
#include "help/Help.h"
#include "help/HelpText.h"
#include "help/MenuBar2.h"
#include "quiz/Window1.h"
#include "scores/GameScores.h"
#include "tests/help/LaidOutLines.h"
#include "tests/help/PrintedPdf.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Prints the help text through the menu, the handler or the shortcut, then reads the resulting PDF
// back and checks its words and their places. The print dialog is answered and the output sent to
// a file in a temporary folder through the test seams, both of which must be set before printing
// starts. The helpers at the top build the expected time stamp, measure how many lines fill a page
// and choose the menu item. Positions are compared in points and may differ by this half point.
constexpr double tolerance = 0.5;

// The data tables carry both enumerations as int, and the tests cast them back.
enum class From { MainWindow, HelpWindow };
enum class Body { BuiltIn, Empty, ThreeBlocks };

// Builds the stamp as the footer shows it, the short time, a comma and the short date in the
// system's locale. Some locales put special blanks inside the time; simplified() turns each run
// into one plain space, to match footer words joined by single spaces.
QString timeStampNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString stamp =
        locale.toString(now.time(), QLocale::ShortFormat) + u", "_s + locale.toString(now.date(), QLocale::ShortFormat);
    return stamp.simplified();
}

// Wrapping and page breaks change the blanks between words, so texts are compared without any.
QString withoutSpaces(QString text)
{
    static const QRegularExpression space(u"\\s+"_s);
    return text.remove(space);
}

// How many lines of the body font, Courier 10 bold, fill a block of 672 points. Measuring needs a
// page context, so this prints to the scratch file and leaves the seam pointing there.
int bodyLinesPerBlock(const QString& scratchPdf)
{
    // The dialog's answer and the target file must be in place before the dialog is opened on the
    // lines below.
    TestSeams::answerNextPrintDialog(true);
    TestSeams::printToPdf(scratchPdf);
    const std::unique_ptr<Graphics> g = OpenPrinterDialog();
    g->setTextFont(u"Courier"_s);
    g->setTextSize(10);
    g->setBold(true);
    return linesPerBlock(g->font(), 672);
}

// Chooses "Print Help" in the window, through the File menu of that window's bar.
void printHelpFrom(From from)
{
    // The two windows have different types, so one side is cast to the common base to give the
    // conditional a type. Asking for an instance also opens the window if it is not there yet.
    Window& window = from == From::MainWindow ? static_cast<Window&>(Window1::instance()) : Help::instance();
    activate(&window);
    window.windowMenuBar().Child(u"FilePrintHelp"_s)->action()->trigger();
}

} // namespace

void HelpPrintingTest::init()
{
    fixture_.init();
    folder_ = std::make_unique<QTemporaryDir>();
    // A new folder for each row means that a PDF found there was printed by that row. It has to
    // exist before pdfPath() is used.
    QVERIFY(folder_->isValid());
    app_ = startLexorino();
    TestSeams::printToPdf(pdfPath());
}

void HelpPrintingTest::cleanup()
{
    // The application goes before the fixture is cleaned up. The folder stays until the next init
    // replaces it.
    app_.reset();
    fixture_.cleanup();
}

QString HelpPrintingTest::pdfPath() const
{
    return folder_->filePath(u"help.pdf"_s);
}

void HelpPrintingTest::pagesAndFooters_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("expectedPages");
    QTest::newRow("built-in text from the Help window") << int(From::HelpWindow) << int(Body::BuiltIn) << 1;
    QTest::newRow("built-in text from the main window") << int(From::MainWindow) << int(Body::BuiltIn) << 1;
    // Even with no text, one page with its footer comes out.
    QTest::newRow("empty text") << int(From::HelpWindow) << int(Body::Empty) << 1;
    QTest::newRow("three blocks") << int(From::HelpWindow) << int(Body::ThreeBlocks) << 3;
}

void HelpPrintingTest::pagesAndFooters()
{
    QFETCH(int, from);
    QFETCH(int, body);
    QFETCH(int, expectedPages);
    QString text = helpText();
    if (Body(body) == Body::Empty)
        text.clear();
    // If 60 lines filled a block, this would make 121 lines: two full pages and a third holding a
    // single line.
    if (Body(body) == Body::ThreeBlocks) {
        // Two full blocks and one line more.
        QStringList lines;
        for (int i = 1; i <= 2 * bodyLinesPerBlock(folder_->filePath(u"scratch.pdf"_s)) + 1; ++i)
            lines.append(u"line "_s + QString::number(i));
        text = lines.join(u'\n');
        // Measuring left the output pointing at the scratch file; without this the help would be
        // printed there and not to the file read below.
        TestSeams::printToPdf(pdfPath());
    }
    // The built-in rows do not touch Help here, so the main window's row prints without a Help
    // window having been opened first.
    if (Body(body) != Body::BuiltIn)
        Help::instance().TextArea1->setPlainText(text);

    // The minute may turn while printing, so the stamp is taken before and after, and either one
    // is accepted.
    const QString before = timeStampNow();
    TestSeams::answerNextPrintDialog(true);
    printHelpFrom(From(from));
    const QString after = timeStampNow();
    QVERIFY(!Window::existingInstance<Help>());

    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), expectedPages);
    const QStringList firstFooter = footerWords(pages[0]);
    // The footer reads "page", the number, then the stamp, so the stamp is everything from the
    // third word on.
    const QString stamp = firstFooter.mid(2).join(u' ');
    QVERIFY2(stamp == before || stamp == after, qPrintable(stamp));
    QString printed;
    for (int i = 0; i < pages.size(); ++i) {
        // Pages count from 1, and all carry the stamp of the first page, even if the minute turned
        // between them.
        QCOMPARE(footerWords(pages[i]).join(u' '), u"page "_s + QString::number(i + 1) + u" "_s + stamp);
        printed += bodyWords(pages[i]).join(u' ');
    }
    // Joining the bodies of all pages and comparing them with the whole text shows that no line is
    // lost or repeated at a page break.
    QCOMPARE(withoutSpaces(printed), withoutSpaces(text));
}

void HelpPrintingTest::pageLayout()
{
    TestSeams::answerNextPrintDialog(true);
    printHelpFrom(From::HelpWindow);
    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), 1);
    const PrintedPage& page = pages[0];
    const PrintedWord* pageNumber = findWord(page, u"page"_s);
    QVERIFY(pageNumber);
    const QStringList footer = footerWords(page);
    // Word 2 is the first word of the stamp, after "page" and the number; its left edge is where
    // the stamp begins.
    const PrintedWord* stamp = findWord(page, footer[2]);
    const PrintedWord* firstBodyWord = findWord(page, u"Lexorino"_s);
    QVERIFY(stamp && firstBodyWord);
    // Page number at 40, time stamp at 100, text block at 36: relative to one another in points.
    QVERIFY(qAbs(stamp->box.left() - pageNumber->box.left() - 60) < tolerance);
    // The text begins at 36 and the page number at 40, a difference of -4, so adding 4 must give
    // about zero.
    QVERIFY(qAbs(firstBodyWord->box.left() - pageNumber->box.left() + 4) < tolerance);
    double right = 0;
    for (const PrintedWord& word : page)
        right = qMax(right, word.box.right());
    // No word may reach past the text width of 492, measured from the left edge of the body.
    QVERIFY(right <= firstBodyWord->box.left() + 492 + tolerance);
    // The block starts at 36 and the footer's baseline is at 720, with less than a line between
    // the top of the first line and the block's top.
    const double fromBlockTopToFooter = pageNumber->box.bottom() - firstBodyWord->box.top();
    // From 36 down to 720 is 684. The 15 either way leaves room for the gap above the first line
    // and for the part of the footer's box below its baseline.
    QVERIFY2(fromBlockTopToFooter > 684 - 15 && fromBlockTopToFooter < 684 + 15,
             qPrintable(QString::number(fromBlockTopToFooter)));
}

void HelpPrintingTest::typedTextIsPrinted()
{
    Help& help = Help::instance();
    activate(&help);
    help.TextArea1->selectAll();
    QTest::keyClicks(help.TextArea1, u"Hola amigos"_s);
    QTest::keyClick(help.TextArea1, Qt::Key_Return);
    QTest::keyClicks(help.TextArea1, u"adios"_s);
    TestSeams::answerNextPrintDialog(true);
    // Printing from the main window while Help is open must use the edited text in that window and
    // not the built-in one.
    printHelpFrom(From::MainWindow);
    const QList<PrintedPage> pages = readPdf(pdfPath());
    QCOMPARE(pages.size(), 1);
    QCOMPARE(bodyWords(pages[0]), (QStringList{u"Hola"_s, u"amigos"_s, u"adios"_s}));
}

void HelpPrintingTest::cancellingPrintsNothingAndClosesHelp_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("helpOpen");
    QTest::newRow("main window, Help not open") << int(From::MainWindow) << false;
    QTest::newRow("main window, Help open") << int(From::MainWindow) << true;
    QTest::newRow("Help window") << int(From::HelpWindow) << true;
}

void HelpPrintingTest::cancellingPrintsNothingAndClosesHelp()
{
    QFETCH(int, from);
    QFETCH(bool, helpOpen);
    if (helpOpen)
        Help::instance();
    // Makes sure that the row starts as it says, since the check after cancelling would mean
    // little otherwise.
    QCOMPARE(Window::existingInstance<Help>() != nullptr, helpOpen);
    TestSeams::answerNextPrintDialog(false);
    Window& window = From(from) == From::MainWindow ? static_cast<Window&>(Window1::instance()) : Help::instance();
    activate(&window);
    // The handler must report the item as handled even though the dialog was cancelled. Help must
    // then be closed, whether or not it was open before.
    QVERIFY(window.menuHandlers().run(u"FilePrintHelp"_s));
    QVERIFY(!Window::existingInstance<Help>());
    QVERIFY(!QFile::exists(pdfPath()));
    QVERIFY(TestSeams::shownMessages().isEmpty());
}

void HelpPrintingTest::shortcutPrintsFromMainAndHelpWindowsOnly_data()
{
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("prints");
    QTest::newRow("main window") << u"Lexorino"_s << true;
    QTest::newRow("Help window") << u"Help"_s << true;
    QTest::newRow("Scores window") << u"High Scores"_s << false;
}

void HelpPrintingTest::shortcutPrintsFromMainAndHelpWindowsOnly()
{
    QFETCH(QString, active);
    QFETCH(bool, prints);
    // Help is opened for every row, so that its absence at the end can only come from printing.
    Help::instance();
    Window* window = active == u"Lexorino"_s ? static_cast<Window*>(&Window1::instance())
                     : active == u"Help"_s   ? static_cast<Window*>(&Help::instance())
                                             : static_cast<Window*>(&GameScores::instance());
    activate(window);
    // From the Scores window no dialog may appear, so no answer is prepared for one.
    if (prints)
        TestSeams::answerNextPrintDialog(true);
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(QFile::exists(pdfPath()), prints);
    // Printing closes the Help window; a window without a handler leaves it open.
    QCOMPARE(Window::existingInstance<Help>() == nullptr, prints);
}
