// The built-in help text.
#include "help/HelpText.h"

#include <QFile>

using namespace Qt::StringLiterals;

QString helpText()
{
    // Kept in the source tree with LF line ends like every text file, and a final one.
    QFile file(u":/help.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The help text is missing from the build.");
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.replace(u'\n', u'\r');
}
