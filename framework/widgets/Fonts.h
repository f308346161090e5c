// Fonts by the family names that the windows' tables and the printouts give.
#pragma once

#include <QFont>
#include <QString>

// The font of a family name. Arial and Courier, which many machines lack, stand for the
// metric-compatible Liberation Sans and Liberation Mono that install with the program, rather
// than for whatever the system would pick, so windows and printouts look alike on every machine.
QFont namedFont(const QString& family);
