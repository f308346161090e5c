// The open and save dialogs, which let the player choose a file.
#include "framework/FileDialogs.h"

#include "framework/TestSeams.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Starts in the given folder when it exists, else where the platform chooses.
QString startFolder(const FolderItem& folder)
{
    return QFileInfo(folder.path()).isDir() ? folder.path() : QString();
}

std::optional<FolderItem> chosen(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return FolderItem(path);
}

} // namespace

std::optional<FolderItem> OpenDialog::ShowModal() const
{
    if (const auto scripted = TestSeams::hooks::fileDialogAnswer(Title, {}))
        return chosen(*scripted);
    return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), Title, startFolder(InitialDirectory)));
}

std::optional<FolderItem> SaveAsDialog::ShowModal() const
{
    if (const auto scripted = TestSeams::hooks::fileDialogAnswer(Title, Filters))
        return chosen(*scripted);
    QString selected = Filters.value(0);
    return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), Title, startFolder(InitialDirectory),
                                               Filters.join(u";;"), &selected));
}
