// Reading the update description and wording the offer of a new version.
#pragma once

#include <QString>

// The error code shown when a reply holds no version number.
inline constexpr int NoCurrentVersionCode = 1001;

QString startTag(const QString& name);
QString endTag(const QString& name);

// The text between the first start tag of name and the next end tag of name, as it stands;
// empty when either tag is missing. Tags are matched with their letter case.
QString returnValue(const QString& source, const QString& name);

// Whether a published version text names the running version: its first three fields,
// separated by ".", read as numbers (a missing one reads 0), equal major, minor and bug-fix.
bool isCurrentVersion(const QString& published, qint32 major, qint32 minor, qint32 bug);

// The new-version dialog's message.
QString newVersionMessage(const QString& newVersion, const QString& runningVersion, bool freeUpgrade);
