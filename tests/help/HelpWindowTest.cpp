// The Help window and its built-in text.
#include "tests/help/HelpWindowTest.h"

#include "app/Startup.h"
#include "framework/widgets/Controls.h"
#include "help/Help.h"
#include "help/HelpText.h"
#include "help/MenuBar2.h"

#include <QFontInfo>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the wording and structure of the help text on its own, then the window that shows it: its
// look, its menu, its placing and what happens to edits. Tests that need windows start the
// application themselves and leave it in app_, which is released here before the fixture is
// cleaned up; for the test of the bare text there is nothing to release. Edits live only in the
// open window, so showing Help again keeps them and closing it drops them.
void HelpWindowTest::cleanup()
{
    app_.reset();
    fixture_.cleanup();
}

void HelpWindowTest::builtInText()
{
    const QString text = helpText();
    // Line breaks in the text are carriage returns alone, and two in a row separate paragraphs.
    // Other tests rely on this when they swap them for newlines.
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(!text.endsWith(u'\r'));
    const QStringList paragraphs = text.split(u"\r\r"_s);
    QCOMPARE(paragraphs.size(), 6);
    for (const QString& paragraph : paragraphs) {
        QVERIFY(!paragraph.isEmpty());
        // A third return in a row would end up at the start of the next piece: "a\r\r\rb" splits
        // into "a" and "\rb". This check finds it, as well as a single break inside a paragraph.
        QVERIFY(!paragraph.contains(u'\r'));
    }

    // Sentences are separated by a point and two blanks. The split removes that point from the
    // first sentence, while the last keeps its own because no blanks follow it.
    const QStringList first = paragraphs[0].split(u".  "_s);
    QCOMPARE(first.size(), 2);
    QVERIFY(first[0].startsWith(u"Lexorino was developed to be a fun way to practice your "_s));
    QVERIFY(first[0].endsWith(u"Spanish language"_s));
    QCOMPARE(first[1], u"The built-in default list includes over 1800 words and phrases."_s);

    // The comparison is exact, so the double blanks between sentences count. The adjoining
    // literals form one string, and where they are broken has no meaning.
    QCOMPARE(
        paragraphs[1],
        u"When you click on the \"Start Test\" button, a Spanish translation is selected at random from the "
        u"Maintenance "
        u"window information and displayed.  Your challenge is to select the correct word or phrase (in English) from "
        u"the drop-down menu (click on the control's down arrow to see the ten choices) and click on the \"My Answer\" "
        u"button.  If your answer is correct, you will be awarded five points and the next definition will be "
        u"displayed automatically after one second.  If your answer is incorrect, you will be penalized one point and "
        u"the correct answer will be displayed.  Click on the \"Next\" button to continue the test.  The test is "
        u"twenty "
        u"translations.  At the end of the test, your score is compared to the scores in the High Scores windows.  If "
        u"your score is above zero and in the top ten scores, your name and score are added to the High Scores "
        u"table.  You can change a name by double-clicking on the name, retyping the name and pressing the \"Return\" "
        u"key.  If you decide to clear High Scores, you are asked to verify that this was intentional."_s);
    // The three blanks after "change the default list." belong to the expected text; evening them
    // out would make the comparison fail.
    QCOMPARE(paragraphs[2],
             u"A Maintenance window is used to manage the words and phrases used in the game.  You can use the default "
             u"list, add, remove, and change the default list.   You can build your own list from scratch and you can "
             u"load/save a tab delimited plain text file which is UTF-8 formatted.  Double-click on a cell to change "
             u"information.  There are buttons to add and delete rows, clear the table, load a file, save a file, "
             u"etc.  Unusual characters are available for copy/paste."_s);
    QCOMPARE(paragraphs[3], u"Sound is supported.  You can turn sound on/off using the \"Sound\" menu item."_s);
    QCOMPARE(paragraphs[4],
             u"High scores, Maintenance window words/translations and sound setting are saved between sessions."_s);
    // For the last paragraph only the opening and one phrase are fixed, so its other wording can
    // change without failing here.
    QVERIFY(paragraphs[5].startsWith(u"Icon Credit:  "_s));
    QVERIFY(paragraphs[5].contains(u"Lexorino developers"_s));
}

void HelpWindowTest::windowAndTextArea()
{
    app_ = startLexorino();
    Help& help = Help::instance();
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), u"Help"_s);
    QCOMPARE(help.centralWidget()->size(), QSize(400, 300));
    // With both limits equal the user cannot resize the window, in keeping with the missing
    // maximize button.
    QCOMPARE(help.minimumSize(), help.maximumSize());
    QVERIFY(help.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!help.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!help.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(qobject_cast<MenuBar2*>(&help.windowMenuBar()));
    // The whole list is compared, so an additional handler on this window would fail here too.
    QCOMPARE(help.menuHandlers().names(), QStringList{u"FilePrintHelp"_s});

    TextArea* area = help.TextArea1;
    QCOMPARE(area->objectName(), u"TextArea1"_s);
    QCOMPARE(area->geometry(), QRect(20, 20, 360, 260));
    QVERIFY(!area->isReadOnly());
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of typing a tab, although the text can be edited.
    QVERIFY(area->tabChangesFocus());
    // QFontInfo tells which font is really used after matching, and its pixel size can be compared
    // whether a font was set in points or in pixels.
    const QFontInfo shown(area->font());
    // The braces matter: with round brackets this line would declare a function instead of a
    // variable.
    const QFontInfo system{QFont()};
    QCOMPARE(shown.family(), system.family());
    QCOMPARE(shown.pixelSize(), system.pixelSize());
    QVERIFY(!shown.bold());
}

void HelpWindowTest::showsTheTextWithItsLineBreaks()
{
    app_ = startLexorino();
    const TextArea* area = Help::instance().TextArea1;
    // Six paragraphs and the five empty lines between them.
    QCOMPARE(area->document()->blockCount(), 11);
    // The text area returns its line breaks as newlines, so the returns of the built-in text are
    // swapped before comparing.
    QCOMPARE(area->toPlainText(), helpText().replace(u'\r', u'\n'));
}

void HelpWindowTest::showHelpPlacesTheWindowAndKeepsEdits()
{
    app_ = startLexorino();
    triggerMenuItem(u"HelpShow"_s);
    Help& help = Help::instance();
    QCOMPARE(help.Left(), 50);
    QCOMPARE(help.Top(), 70);

    help.TextArea1->clear();
    QTest::keyClicks(help.TextArea1, u"my own notes"_s);
    // Moving the window away first makes the next check meaningful: the second HelpShow must bring
    // it back to 50, 70 without making a new window or resetting the text.
    help.setLeft(300);
    help.setTop(200);
    triggerMenuItem(u"HelpShow"_s);
    QCOMPARE(&Help::instance(), &help);
    QCOMPARE(help.Left(), 50);
    QCOMPARE(help.Top(), 70);
    QCOMPARE(help.TextArea1->toPlainText(), u"my own notes"_s);
}

void HelpWindowTest::closingForgetsEdits()
{
    app_ = startLexorino();
    triggerMenuItem(u"HelpShow"_s);
    Help::instance().TextArea1->setPlainText(u"changed"_s);
    Help::instance().Close();
    // The instance is forgotten as soon as Close() returns, so the next HelpShow makes a new
    // window that starts from the built-in text.
    QVERIFY(!Window::existingInstance<Help>());
    triggerMenuItem(u"HelpShow"_s);
    QCOMPARE(Help::instance().TextArea1->toPlainText(), helpText().replace(u'\r', u'\n'));
}
