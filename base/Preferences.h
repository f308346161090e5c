// The preferences file: whether the sound effects are on.
#pragma once

// Reads the setting, writing "True" first when there is no file yet. Sound is on when the
// first line says "True" (any letter case), and also when the file can be neither made nor read.
bool readSoundSetting();

// Replaces the file with "True" or "False"; tells the player when that fails.
void writeSoundSetting(bool soundOn);
