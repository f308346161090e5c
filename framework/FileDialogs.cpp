// The open and save dialogs, which let the player choose a file.
#include "framework/widgets/FileDialogs.h"

#include "framework/core/TestSeams.h"
#include "framework/widgets/Dialogs.h"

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

// The ending of a filter's one type: "kvtml" for "KWordQuiz and Parley (*.kvtml)".
QString typeOf(const QString& filter)
{
    const qsizetype start = filter.indexOf(u"(*.");
    const qsizetype end = filter.indexOf(u')', start);
    return start < 0 || end < 0 ? QString() : filter.sliced(start + 3, end - start - 3);
}

// The ending a name typed under the filter gets.
QString endingOf(const SaveAsDialog& dialog, const QString& filter)
{
    return dialog.TypedFilters.contains(filter) ? typeOf(filter) : QString();
}

// As the dialog ends a name: an ending added only to a name that has none.
QString withEnding(const QString& path, const QString& type)
{
    return type.isEmpty() || QFileInfo(path).fileName().contains(u'.') ? path : path + u'.' + type;
}

// A scripted answer stands for the player typing a name under a filter; a file already there is
// replaced only when the question before it is answered so, else the dialog asks again. An empty
// path cancels; nullopt when the seams are off.
std::optional<QString> scriptedPath(const SaveAsDialog& dialog)
{
    for (;;) {
        const auto scripted = TestSeams::hooks::fileDialogAnswer(dialog.Title, dialog.Filters);
        if (!scripted || scripted->path.isEmpty())
            return scripted ? std::optional(QString()) : std::nullopt;
        const QString filter = scripted->filter.isEmpty() ? dialog.Filters.value(0) : scripted->filter;
        const QString path = withEnding(scripted->path, endingOf(dialog, filter));
        const QString replace =
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
        if (!QFileInfo::exists(path) || TestSeams::hooks::messageAnswer(replace, MsgBoxCancel) == MsgBoxOK)
            return path;
    }
}

} // namespace

std::optional<FolderItem> OpenDialog::ShowModal() const
{
    if (const auto scripted = TestSeams::hooks::fileDialogAnswer(Title, {}))
        return chosen(scripted->path);
    return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), Title, startFolder(InitialDirectory)));
}

std::optional<FolderItem> SaveAsDialog::ShowModal() const
{
    if (const auto scripted = scriptedPath(*this))
        return chosen(*scripted);
    QFileDialog dialog(QApplication::activeWindow(), Title, startFolder(InitialDirectory), Filters.join(u";;"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto follow = [this, &dialog](const QString& filter) { dialog.setDefaultSuffix(endingOf(*this, filter)); };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    dialog.selectNameFilter(Filters.value(0));
    follow(Filters.value(0));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen(dialog.selectedFiles().value(0));
}
