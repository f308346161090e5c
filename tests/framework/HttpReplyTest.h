// The HTTP reply read as a server sends it: status lines, heads, content and where redirects lead.
#pragma once

#include <QObject>

class HttpReplyTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repliesAreReadAlikeInAnyPieces_data();
    void repliesAreReadAlikeInAnyPieces();
    void headerLinesAreNameAndValue();
    void bytesAfterTheReplyAreIgnored();
    void redirects_data();
    void redirects();
};
