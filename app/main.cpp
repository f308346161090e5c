// Starts Lexorino.
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "framework/core/Files.h"
#include "framework/network/OneCopy.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    // Past a file-size limit a save's write then fails with a reason the player is told, and the
    // old file stays; the signal's default would end the game and lose every change not yet saved.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const std::optional<int> status = answerBeforeStart(argc, argv))
        return *status;
    QApplication qtApplication(argc, argv);
    if (const std::optional<int> status = answerOptionsLeft(QApplication::arguments()))
        return *status;
    // The installed .desktop file's name, so that desktops match the windows to it.
    QGuiApplication::setDesktopFileName(u"example.lexorino.Lexorino"_s);
    QApplication::setWindowIcon(QIcon(u":/icons/example.lexorino.Lexorino.png"_s));
    OneCopy copy(SpecialFolder::Preferences().path(), u"lexorino"_s);
    if (const std::optional<int> status = settleOneCopy(copy))
        return *status;
    const auto app = startLexorino({.speech = speechWanted(QApplication::arguments())});
    return QApplication::exec();
}
