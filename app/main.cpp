// Starts Lexorino.
#include "app/Startup.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    // The installed .desktop file's name, so that desktops match the windows to it.
    QGuiApplication::setDesktopFileName(u"example.lexorino.Lexorino"_s);
    QApplication::setWindowIcon(QIcon(u":/icons/example.lexorino.Lexorino.png"_s));
    const auto app = startLexorino();
    return QApplication::exec();
}
