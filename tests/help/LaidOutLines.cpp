// How many lines of printed text fill a block, measured on the text as laid out.
#include "tests/help/LaidOutLines.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace Qt::StringLiterals;

int linesPerBlock(const QFont& font, double blockHeight)
{
    // Two lines laid out as a printed column is: in the font's design metrics.
    QTextDocument document;
    document.setUseDesignMetrics(true);
    document.setDefaultFont(font);
    document.setPlainText(u"first\nsecond"_s);
    document.size();
    const QTextLayout* first = document.firstBlock().layout();
    const double pitch = document.lastBlock().layout()->position().y() - first->position().y();
    const double lineHeight = first->lineAt(0).height();
    return int((blockHeight - lineHeight) / pitch) + 1;
}
