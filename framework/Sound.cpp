// Sound effects played from files compiled into the program.
#include "framework/media/Sound.h"

#include "framework/core/TestSeams.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

Sound::Sound(const FolderItem& file, QObject* owner)
    : QObject(owner), name_(QFileInfo(file.path()).fileName()), effect_(new QSoundEffect(this))
{
    const QString path = file.path();
    // QSoundEffect takes a URL: a resource path such as ":/a.wav" becomes "qrc:/a.wav", any other
    // path a local file URL.
    effect_->setSource(path.startsWith(u':') ? QUrl(u"qrc"_s + path) : QUrl::fromLocalFile(path));
}

void Sound::Play()
{
    if (TestSeams::hooks::soundPlayed(name_))
        return;
    effect_->play();
}

Sound* OpenAsSound(const FolderItem& file)
{
    if (!file.Exists())
        return nullptr;
    // Each call makes a new object, owned by the application, so callers keep the pointer for
    // reuse.
    return new Sound(file, QCoreApplication::instance());
}
