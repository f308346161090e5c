// Quizlet's export with a semicolon between cards instead of a line break: every card on one line.
#include "import/QuizletCards.h"

#include "framework/core/Files.h"
#include "import/ImportSource.h"
#include "import/SeparatedText.h"

#include <optional>

namespace {

// The separator between term and definition when the line is cards: a TAB, exactly one a card, or
// where the line holds none, a comma; a definition may hold more commas.
std::optional<QChar> termSeparator(QStringView line)
{
    const QChar separator = line.contains(u'\t') ? u'\t' : u',';
    int cards = 0;
    for (const QStringView card : line.tokenize(u';')) {
        if (card.trimmed().isEmpty())
            continue;
        const qsizetype separators = card.count(separator);
        if (separators == 0 || (separator == u'\t' && separators > 1))
            return std::nullopt;
        ++cards;
    }
    return cards >= 2 ? std::optional(separator) : std::nullopt;
}

// The text's one line, or nullopt when another line holds anything.
std::optional<QString> onlyLine(TextInputStream& text)
{
    const QString first = text.nextLine().toString();
    while (!text.atEnd()) {
        if (!text.nextLine().trimmed().isEmpty())
            return std::nullopt;
    }
    return first;
}

} // namespace

bool isQuizletCards(ImportSource& source)
{
    TextInputStream* text = source.text();
    if (!text)
        return false;
    const std::optional<QString> line = onlyLine(*text);
    text->rewind();
    return line && termSeparator(*line);
}

PeerRows readQuizletCards(ImportSource& source)
{
    const QString line = source.text()->nextLine().toString();
    const QChar separator = *termSeparator(line);
    PeerRows rows;
    for (const QStringView card : QStringView(line).tokenize(u';')) {
        if (!card.trimmed().isEmpty())
            addQuizletCard(rows, card, separator);
    }
    return rows;
}
