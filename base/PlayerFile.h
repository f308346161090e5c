// A player's file in the preferences folder: the one path by which the word list, the high scores
// and the sound setting are read and saved.
#pragma once

#include "framework/core/Files.h"

#include <functional>
#include <optional>

class PlayerFile final
{
public:
    using Writer = std::function<void(TextOutputStream&)>;

    explicit PlayerFile(QString name) : name_(std::move(name)) {}

    // Looked up at each use: the preferences folder may be made or moved while the program runs.
    FolderItem item() const;

    // Reads the file, first removing what saves cut short left beside it. A missing file is first
    // written with defaultContent when there is one. The text; else no stream, with the reason
    // when the file is there and cannot be read, or no reason when there is no file.
    TextFileRead read(TextEncoding encoding, const Writer& defaultContent = {}) const;
    // Replaces the file with what write writes; the reason when it could not, and the old file stays.
    std::optional<QString> save(const Writer& write) const;

private:
    QString name_;
};

// A failure that may come again at once, such as that of a save run at every keystroke: the
// player is told when it starts, and not again until an attempt has succeeded.
class FailureNotice final
{
public:
    // Whether to tell the player of this attempt's outcome.
    bool toTell(bool failed)
    {
        const bool tell = failed && !told_;
        told_ = failed;
        return tell;
    }

private:
    bool told_ = false;
};
