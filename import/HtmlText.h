// Formatted text from other programs made plain: HTML character entities decoded, tags and sound
// references dropped.
#pragma once

#include <QString>
#include <QStringView>

// Decodes numeric character references and the named entities of Latin-1 with amp, lt, gt, quot
// and apos; anything else that starts with '&' stays as it is.
QString decodeEntities(const QString& text);

// A field of an Anki note as Anki writes it when it exports without HTML: <br>, the ends of div,
// p and li and line breaks become a space, every other tag and every [sound:...] reference is
// dropped, entities are decoded, and blanks are collapsed and trimmed.
QString plainTextOfHtml(const QString& html);
