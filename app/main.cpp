// Starts Lexorino.
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    const auto app = startLexorino();
    return QApplication::exec();
}
