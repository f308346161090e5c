// What the player is told when one of their files could not be read or saved.
#pragma once

class HighScoreTable;
class QObject;
class SoundSetting;
class TestHistory;
class WordList;

// Shows the message for each failure the files report from now on, while context lives.
void tellFileFailures(const QObject& context, const WordList& words, const HighScoreTable& scores,
                      const SoundSetting& sound, const TestHistory& history);
