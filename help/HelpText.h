// The built-in help text.
#pragma once

#include <QString>

// Six paragraphs with CR line breaks, an empty line between paragraphs and no break at the end.
QString helpText();
