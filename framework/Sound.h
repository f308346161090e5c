// Sound effects played from files compiled into the program.
#pragma once

#include "framework/core/Files.h"

#include <QObject>

class QSoundEffect;

class Sound final : public QObject
{
    Q_OBJECT

public:
    Sound(const FolderItem& file, QObject* owner);

    // Starts playing and returns at once; a sound that cannot be played is silence.
    void Play();

private:
    QString name_;
    QSoundEffect* effect_;
};

// The sound in a file, living as long as the application; nullptr when there is no such file.
Sound* OpenAsSound(const FolderItem& file);
