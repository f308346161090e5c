// Fonts by the family names that the windows' tables and the printouts give.
#include "framework/widgets/Fonts.h"

using namespace Qt::StringLiterals;

QFont namedFont(const QString& family)
{
    // Qt tries its own substitutes before the system's choice, so these win wherever the family
    // itself is missing. Named once, before the first font is made.
    [[maybe_unused]] static const bool standInsNamed = [] {
        QFont::insertSubstitution(u"Arial"_s, u"Liberation Sans"_s);
        QFont::insertSubstitution(u"Courier"_s, u"Liberation Mono"_s);
        return true;
    }();
    return QFont(family);
}
