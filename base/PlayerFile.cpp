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
    // One attempt, made at once so that a first run leaves the file even when it ends without a
    // quit; a folder that cannot be written must not hold the program up, and the next save fails
    // and is told the same way.
    if (defaultContent && !file.Exists())
        static_cast<void>(file.WriteTextFile(defaultContent));
    return file.OpenAsTextFile(encoding);
}

std::optional<FileFailure> PlayerFile::save(const Writer& content) const
{
    return item().WriteTextFile(content);
}
