// The program's version record: its numbers, and the short and long texts the windows show.
#pragma once

#include <QString>

struct ProgramVersion
{
    qint32 major = 0;
    qint32 minor = 0;
    qint32 bug = 0;
    QString shortVersion;
    QString longVersion;
};
