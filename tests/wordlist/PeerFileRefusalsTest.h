// Files other programs write that Load File refuses or reads only in part: broken or empty files,
// what follows a KVTML root, and hostile XML.
#pragma once

#include <QObject>

class PeerFileRefusalsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void brokenOrEmptyFilesAreRefused_data();
    void brokenOrEmptyFilesAreRefused();
    void whatFollowsTheKvtmlRootIsJudgedWhereverBlocksEnd_data();
    void whatFollowsTheKvtmlRootIsJudgedWhereverBlocksEnd();
    void hostileXmlStaysHarmless_data();
    void hostileXmlStaysHarmless();
};
