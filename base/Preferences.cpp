// The preferences file: whether the sound effects are on.
#include "base/Preferences.h"

#include "framework/Dialogs.h"
#include "framework/Files.h"
#include "framework/Text.h"

using namespace Qt::StringLiterals;

namespace {

FolderItem preferencesFile()
{
    return SpecialFolder::Preferences().Child(u"lexorino.plist"_s);
}

// The reason when the file could not be written; it then keeps its old content.
std::optional<QString> writeWord(const FolderItem& file, const QString& word)
{
    const auto stream = file.CreateTextFile();
    stream->WriteLine(word);
    return stream->Close();
}

} // namespace

bool readSoundSetting()
{
    const FolderItem file = preferencesFile();
    removeUnfinishedSaves(file);
    // Made at once so that a first run leaves it even when it ends without a quit; a failure
    // here is told at the quit, whose save fails the same way.
    if (!file.Exists())
        static_cast<void>(writeWord(file, u"True"_s));
    const TextFileRead read = file.OpenAsTextFile();
    if (!read.stream)
        return true;
    return textEquals(read.stream->ReadLine(), u"True"_s);
}

void writeSoundSetting(bool soundOn)
{
    const FolderItem file = preferencesFile();
    if (const std::optional<QString> failure = writeWord(file, soundOn ? u"True"_s : u"False"_s))
        MsgBox(u"Your sound setting could not be saved to the file \"%1\": %2"_s.arg(file.path(), *failure),
               MsgBoxCode::StopIcon);
}
