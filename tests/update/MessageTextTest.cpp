// The real message dialog, shown before any test switches the seams on.
#include "tests/update/MessageTextTest.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What a dialog shows as plain characters: its labels that read their text as plain text, and its
// read-only text areas.
QStringList plainTexts(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->textFormat() == Qt::PlainText)
            texts.append(label->text());
    }
    for (const QTextEdit* area : box->findChildren<QTextEdit*>()) {
        if (area->isReadOnly())
            texts.append(area->toPlainText());
    }
    return texts;
}

} // namespace

void MessageTextTest::initTestCase()
{
    // With the seams on, the dialog would be answered without showing.
    QVERIFY(!TestSeams::enabled());
}

void MessageTextTest::explanationIsPlainTextWithTheButtonsOnScreen_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::newRow("markup") << u"<b>Faster</b> quizzes & <i>new</i> words"_s;
    QTest::newRow("link and image") << u"<a href=\"https://elsewhere.example/\">Click</a><img src=\"x.png\">"_s;
    QTest::newRow("several lines") << u"<p>First line</p>\nSecond line\n\n<br>Last line"_s;
    QStringList notes;
    for (int i = 1; i <= 300; ++i)
        notes.append(u"Change "_s + QString::number(i) + u" of this release."_s);
    QTest::newRow("more lines than the screen holds") << notes.join(u'\n');
    QTest::newRow("one word wider than the screen") << QString(5000, u'x');
}

void MessageTextTest::explanationIsPlainTextWithTheButtonsOnScreen()
{
    QFETCH(QString, explanation);
    MessageDialog dialog;
    dialog.Title = u"New version available!"_s;
    dialog.Message = u"Version <3.0> is now available."_s;
    dialog.Explanation = explanation;
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton = {u"Go to Website"_s, true};

    QStringList texts;
    QRect screen;
    QList<QRect> buttons;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        texts = plainTexts(box);
        screen = box->screen()->availableGeometry();
        QAbstractButton* alternate = nullptr;
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            buttons.append(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
            if (button->text() == u"Go to Website"_s)
                alternate = button;
        }
        QVERIFY(alternate);
        alternate->click();
    });
    QCOMPARE(dialog.ShowModal(), MessageDialog::Pressed::Alternate);
    // The message and the explanation, each whole, as it stands and drawn as its characters.
    QVERIFY(texts.contains(dialog.Message));
    QVERIFY(texts.contains(explanation));
    QCOMPARE(buttons.size(), 3);
    for (const QRect& button : std::as_const(buttons))
        QVERIFY2(screen.contains(button), qPrintable(u"a button at %1, %2"_s.arg(button.x()).arg(button.y())));
}
