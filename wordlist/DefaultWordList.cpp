// The built-in default word list: 1840 English–Spanish pairs compiled into the program.
#include "wordlist/DefaultWordList.h"

#include "framework/Files.h"
#include "framework/Text.h"

using namespace Qt::StringLiterals;

// Reads the bundled word file line by line and splits each line at its TAB into English and
// Spanish. The first empty line ends the list, so the file must have none between pairs.
QList<WordPair> defaultWordList()
{
    QList<WordPair> pairs;
    const TextFileRead file = SpecialFolder::Resources().Child(u"default_wordlist.tsv"_s).OpenAsTextFile();
    Q_ASSERT(file.stream);
    pairs.reserve(1840);
    for (QString line = file.stream->ReadLine(); !line.isEmpty(); line = file.stream->ReadLine())
        pairs.append({NthField(line, Chr(9), 1), NthField(line, Chr(9), 2)});
    return pairs;
}
