// Printing the Help window's text: the one procedure behind "Print Help" in every window that offers it.
#include "help/HelpPrinting.h"

#include "framework/print/Printing.h"
#include "help/Help.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The page layout, in points.
constexpr double pageWidth = 540;
// Block and footer share this height: text fills 36 to 708 (36 + 672), so 12 points stay clear
// above the footer's baseline at 720.
constexpr double pageHeight = 720;
constexpr double columnWidth = pageWidth - 48;
constexpr double blockLeft = 36;
constexpr double blockTop = 36;
constexpr double blockHeight = pageHeight - 48;
constexpr double footerBaseline = 720;
constexpr double pageNumberLeft = 40;
constexpr double timeStampLeft = 100;

QString timeStamp()
{
    // The clock is read once, so time and date cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    return locale.toString(now.time(), QLocale::ShortFormat) + u", "_s +
           locale.toString(now.date(), QLocale::ShortFormat);
}

void setBodyFont(Graphics& g)
{
    g.setTextFont(u"Courier"_s);
    g.setBold(true);
}

// Leaves the context in plain Arial, so body text drawn afterwards needs setBodyFont again.
void drawFooter(Graphics& g, int pageNumber, const QString& stamp)
{
    g.setTextFont(u"Arial"_s);
    g.setBold(false);
    g.DrawString(u"page "_s + QString::number(pageNumber), pageNumberLeft, footerBaseline);
    g.DrawString(stamp, timeStampLeft, footerBaseline);
}

void printPages(Graphics& g, const QString& stamp, const Help& help)
{
    setBodyFont(g);
    g.setTextSize(10);
    g.setForeColor(Qt::black);
    StyledTextPrinter text(*help.TextArea1, g, columnWidth);
    int pageNumber = 1;
    // The footer inside the loop belongs to pages with more text to follow; the last page gets its
    // footer after the loop. A text at its end from the start still gives one page, numbered 1.
    while (!text.Eof()) {
        text.DrawBlock(blockLeft, blockTop, blockHeight);
        if (!text.Eof()) {
            drawFooter(g, pageNumber, stamp);
            setBodyFont(g);
            g.NextPage();
            ++pageNumber;
        }
    }
    drawFooter(g, pageNumber, stamp);
}

} // namespace

bool printHelpText(const std::function<Help&()>& helpWindow)
{
    // Taken before the dialog, so the time spent there does not count and each page carries the
    // same stamp.
    const QString stamp = timeStamp();
    std::unique_ptr<Graphics> page = OpenPrinterDialog();
    Help& help = helpWindow();
    if (page)
        printPages(*page, stamp, help);
    help.Close();
    // Releasing the page context ends the job and sends the pages.
    page.reset();
    return true;
}
