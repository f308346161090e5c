// The open and save dialogs, which let the player choose a file.
#pragma once

#include "framework/Files.h"

#include <optional>

struct OpenDialog
{
    FolderItem InitialDirectory{QString()};
    QString Title;

    // The chosen file, or nothing when the player cancels.
    std::optional<FolderItem> ShowModal() const;
};

struct SaveAsDialog
{
    FolderItem InitialDirectory{QString()};
    QString Title;

    // The file to write, or nothing when the player cancels.
    std::optional<FolderItem> ShowModal() const;
};
