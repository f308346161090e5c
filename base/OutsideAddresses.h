// Every address outside the program that it opens or asks; nothing else is ever opened.
#pragma once

#include <QString>

namespace OutsideAddresses {

// The maker's home page.
inline const QString HomePage = QStringLiteral("https://www.lexorino.example/");
// The update description that the update check fetches.
inline const QString UpdateDescription = QStringLiteral("https://www.lexorino.example/Updates/lexorino.xml");
// Where a newer version is downloaded.
inline const QString DownloadPage = QStringLiteral("https://www.lexorino.example/download/");
// The payment service's order page for the program.
inline const QString OrderPage = QStringLiteral("https://order.tarvex.example/?LEXORINO&lang=en");
// The author's mail address.
inline const QString AuthorMail = QStringLiteral("author@lexorino.example");

} // namespace OutsideAddresses
