// A player's file in the preferences folder: the one path by which the word list, the high scores
// and the sound setting are read and saved.
#include "base/PlayerFile.h"

FolderItem PlayerFile::item() const
{
    return SpecialFolder::Preferences().Child(name_);
}

TextFileRead PlayerFile::read(TextEncoding encoding, const Writer& defaultContent) const
{
    const FolderItem file = item();
    removeUnfinishedSaves(file);
    if (!file.Exists()) {
        if (!defaultContent)
            return {};
        // One attempt, made at once so that a first run leaves the file even when it ends without a
        // quit; a folder that cannot be written must not hold the program up, and the next save
        // fails and is told the same way.
        static_cast<void>(file.WriteTextFile(defaultContent));
    }
    TextFileRead read = file.OpenAsTextFile(encoding);
    // A file that could not even be made is no player's file: nothing to tell of until a save.
    if (!read.stream && !file.Exists())
        read.failure.clear();
    return read;
}

std::optional<QString> PlayerFile::save(const Writer& content) const
{
    return item().WriteTextFile(content);
}
