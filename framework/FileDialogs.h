// The open and save dialogs, which let the player choose a file.
#pragma once

#include "framework/core/Files.h"

#include <QStringList>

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
    // The file types offered, as "Text files (*.txt)"; the first is selected. None offers all.
    QStringList Filters;
    // The filters whose type a file must have: a name typed without an ending under one of them
    // gets that filter's ending inside the dialog, so that its question before replacing a file
    // asks of the name really written. Under any other filter a name is kept as typed.
    QStringList TypedFilters;

    // The file to write, or nothing when the player cancels.
    std::optional<FolderItem> ShowModal() const;
};
