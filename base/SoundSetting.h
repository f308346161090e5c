// Whether the sound effects are on: the one value, its file, and the news of each change.
#pragma once

#include "base/PlayerFile.h"

#include <QObject>

// The encoding the preferences file's text is read in.
inline constexpr TextEncoding PreferencesEncoding = TextEncoding::UTF8;

// Whether a preferences file's text turns sound on: its first line says "True", in any letter case.
bool saysSoundOn(TextInputStream& stream);

class SoundSetting final : public QObject
{
    Q_OBJECT

public:
    bool SoundFlag() const { return on_; }

    // Reads the setting, writing "True" first when there is no file yet. Sound is on when the
    // first line says "True" (any letter case), and also when the file can be neither made nor read.
    void load();
    void set(bool on);
    // Replaces the file with "True" or "False".
    void save();

Q_SIGNALS:
    // Raised by every load and set, changed or not: whatever shows the value shows it anew.
    void changed(bool on);
    void saveFailed(const QString& path, const QString& reason);

private:
    PlayerFile file_{QStringLiteral("lexorino.plist")};
    bool on_ = false;
};
