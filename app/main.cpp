// Starts Lexorino.
#include "app/Startup.h"
#include "framework/Files.h"
#include "framework/OneCopy.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    // The installed .desktop file's name, so that desktops match the windows to it.
    QGuiApplication::setDesktopFileName(u"example.lexorino.Lexorino"_s);
    QApplication::setWindowIcon(QIcon(u":/icons/example.lexorino.Lexorino.png"_s));
    OneCopy copy(SpecialFolder::Preferences().path(), u"lexorino"_s);
    if (const std::optional<int> status = settleOneCopy(copy))
        return *status;
    const auto app = startLexorino();
    return QApplication::exec();
}
