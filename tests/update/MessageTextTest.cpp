// The real message dialog, shown before any test switches the seams on.
#include "tests/update/MessageTextTest.h"

#include "framework/Dialogs.h"
#include "framework/TestSeams.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

void MessageTextTest::initTestCase()
{
    // With the seams on, the dialog would be answered without showing.
    QVERIFY(!TestSeams::enabled());
}

void MessageTextTest::explanationIsShownAsPlainText_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::newRow("markup") << u"<b>Faster</b> quizzes & <i>new</i> words"_s;
    QTest::newRow("link and image") << u"<a href=\"https://elsewhere.example/\">Click</a><img src=\"x.png\">"_s;
    QTest::newRow("several lines") << u"<p>First line</p>\nSecond line\n\n<br>Last line"_s;
}

void MessageTextTest::explanationIsShownAsPlainText()
{
    QFETCH(QString, explanation);
    MessageDialog dialog;
    dialog.Title = u"New version available!"_s;
    dialog.Message = u"Version <3.0> is now available."_s;
    dialog.Explanation = explanation;
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton = {u"Go to Website"_s, true};

    // The texts of the labels showing the message or the explanation, and how each is read.
    QStringList texts;
    QList<Qt::TextFormat> formats;
    bool shown = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = true;
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == explanation || label->text() == dialog.Message) {
                texts.append(label->text());
                formats.append(label->textFormat());
            }
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == u"Go to Website"_s)
                button->click();
        }
    });
    QCOMPARE(dialog.ShowModal(), MessageDialog::Pressed::Alternate);
    QVERIFY(shown);
    // The message and the explanation, each held as it stands and drawn as its characters.
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.contains(explanation));
    QVERIFY(texts.contains(dialog.Message));
    QCOMPARE(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
}
