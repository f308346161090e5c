// The Progress window: the scores of the recorded tests drawn, the words missed most, a summary.
#include "progress/Progress.h"

#include "framework/core/Text.h"
#include "framework/widgets/Dialogs.h"
#include "framework/widgets/Listbox.h"
#include "framework/widgets/PointChart.h"
#include "progress/Mistakes.h"
#include "progress/ProgressFigures.h"
#include "progress/TestHistory.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Both the number of pairs asked of mostMissed and the number of rows the list is fitted to. The
// list has no vertical scroll bar, so the two must stay the same.
constexpr qsizetype ShownPairs = 10;

// Four cells a pair, row after row, in the order of the headings set in the constructor: Spanish,
// English, times, last missed. A cell more or less here would shift every row after it.
std::vector<QString> missedRows(const QList<MissedPair>& pairs)
{
    // The month's name is written in English, like the rest of the window, whatever the system's
    // language is.
    const QLocale english(QLocale::English);
    std::vector<QString> cells;
    for (const MissedPair& missed : pairs) {
        cells.push_back(paintedText(missed.pair.spanish));
        cells.push_back(paintedText(missed.pair.english));
        cells.push_back(Str(missed.times));
        cells.push_back(english.toString(missed.lastMissed, u"d MMM yyyy"_s));
    }
    return cells;
}

} // namespace

Progress::Progress(TestHistory& history)
    : Window({.title = u"Progress"_s, .width = 400, .height = 500}), history_(history)
{
    ScoreChart = add<PointChart>(u"ScoreChart"_s, Place{20, 20, 360, 200}, PointChart::Axis{-20, 100, 20},
                                 PointChart::Legend{u"test"_s, u"Repeat Mistakes"_s, u"average of ten"_s}, Style{});
    StaticText1 = add<::Label>(u"StaticText1"_s, Place{20, 230, 360, 20}, u"Words missed most"_s, Style{.bold = true});
    MissedWords = add<Listbox>(u"MissedWords"_s, Place{20, 252, 360, 178}, QList<int>{32, 32, 12, 24}, Style{});
    Summary =
        add<::Label>(u"Summary"_s, Place{20, 438, 360, 20}, QString(), Style{.bold = true, .align = Qt::AlignHCenter});
    ClearProgress =
        add<PushButton>(u"ClearProgress"_s, Place{140, 466, 120, 20}, u"Clear Progress"_s, Style{.bold = true});

    ScoreChart->setAccessibleName(u"Scores of your tests"_s);
    // The list is given its model once; afterwards showTests changes only the rows in missed_.
    MissedWords->showModel(missed_);
    MissedWords->setHeadings({u"Spanish"_s, u"English"_s, u"Times"_s, u"Last missed"_s});
    // Taken from the label above the list, so that the name a screen reader tells and the one on
    // screen cannot differ.
    MissedWords->setAccessibleName(StaticText1->text());
    MissedWords->fitRows(int(ShownPairs));
    MissedWords->setGridStyle(Qt::SolidLine);
    MissedWords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ClearProgress, &PushButton::action, this, &Progress::ClearProgress_Action);
    // A change that the history reports while the window exists redraws everything, so
    // ClearProgress_Action does no redrawing of its own.
    connect(&history_, &TestHistory::changed, this, &Progress::showTests);
}

void Progress::Event_Open()
{
    // Columns count from 0: 2 holds the times and 3 the date.
    MissedWords->setColumnAlignment(2, Qt::AlignHCenter);
    MissedWords->setColumnAlignment(3, Qt::AlignHCenter);
    showTests();
}

// Rebuilds the chart, the list and the summary from the whole history each time, keeping nothing
// from the call before, so it can run at opening and after any change.
void Progress::showTests()
{
    const QList<TestRecord>& tests = history_.tests();
    QList<double> scores;
    QList<bool> repeats;
    for (const TestRecord& test : tests) {
        // Score and kind go in together, so the same index in both lists means the same test.
        scores.append(test.score);
        repeats.append(test.repeat);
    }
    // The two lists are handed over by the move and must not be read after this call.
    ScoreChart->setValues(std::move(scores), std::move(repeats), runningAverage(tests));
    // The chart is a drawing, so its content is also given in words for screen readers.
    ScoreChart->setAccessibleDescription(chartDescription(tests));
    // appendRows adds to what is there, so without the clearing each refresh would list the words
    // again below the old ones.
    missed_.clear();
    missed_.appendRows(missedRows(mostMissed(tests, ShownPairs)));
    Summary->setText(progressSummary(tests));
    // With no test recorded there is nothing to clear, and the button cannot be pressed.
    ClearProgress->setEnabled(!tests.isEmpty());
}

void Progress::ClearProgress_Action()
{
    // Any answer but OK leaves the history untouched, closing the question included.
    if (MsgBox(u"Last chance - I'm going to clear your progress!"_s, MsgBoxCode::ConfirmLoss) != MsgBoxOK)
        return;
    history_.clear();
}
