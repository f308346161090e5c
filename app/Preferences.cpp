// The preferences file: whether the sound effects are on.
#include "app/Preferences.h"

#include "framework/Files.h"
#include "framework/Text.h"

using namespace Qt::StringLiterals;

namespace {

FolderItem preferencesFile()
{
    return SpecialFolder::Preferences().Child(u"lexorino.plist"_s);
}

// The file is never reported on: a failed write leaves the old file, and the run goes on.
void writeWord(const FolderItem& file, const QString& word)
{
    const auto stream = file.CreateTextFile();
    stream->WriteLine(word);
    static_cast<void>(stream->Close());
}

} // namespace

bool readSoundSetting()
{
    const FolderItem file = preferencesFile();
    if (!file.Exists())
        writeWord(file, u"True"_s);
    const auto stream = file.OpenAsTextFile();
    if (!stream)
        return true;
    return textEquals(stream->ReadLine(), u"True"_s);
}

void writeSoundSetting(bool soundOn)
{
    writeWord(preferencesFile(), soundOn ? u"True"_s : u"False"_s);
}
