// The shared quiz state, the three sound effects and the Sound menu items.
#pragma once

#include <QList>
#include <QString>

class MenuItem;
class Sound;

namespace Module1 {

// The working arrays hold indices 0 to 5000 when the program starts.
inline constexpr qsizetype InitialArraySize = 5001;

inline bool SoundFlag = false;
inline qint32 Points = 0;
inline qint32 Question = 0;
inline QString CorrectAnswer;
inline bool AnswerGivenFlag = false;
inline bool NewHighScoreFlag = false;
inline QList<QString> WordArray;
inline QList<QString> DescriptionArray;
inline QList<qint32> NumberArray;
inline qint32 Z = 0;
inline QString Name;

// Sets every value to its start-of-program state and forgets the loaded sounds.
void initialize();

// Each sound is loaded on its first use and kept; nullptr when it could not be loaded.
Sound* Laser();
Sound* OK3();
Sound* Applause();

// The Sound menu's items in the application's menu bar.
MenuItem* SoundOn();
MenuItem* SoundOff();

} // namespace Module1
