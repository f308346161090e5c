// One running copy of the program per preferences folder, since two would overwrite each other's files.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

class Timer;

// The first start holds a lock file in the folder and listens on a local socket named after the
// folder; a later start asks that copy to come to the front instead of running beside it.
class OneCopy final : public QObject
{
    Q_OBJECT

public:
    enum class Start {
        // This copy runs: it holds the folder, or the folder cannot hold a lock at all.
        Alone,
        // The copy running on the folder came to the front; this start ends.
        HandedOver,
        // A copy holds the folder but did not answer within ten seconds.
        NoAnswer,
    };
    Q_ENUM(Start)

    // name names the lock file (name.lock) and the socket.
    OneCopy(const QString& folder, const QString& name);
    ~OneCopy() override;

    // Takes the folder, or hands this start over to the copy that holds it. While this copy runs it
    // answers later starts with bringToFront, which returns false when there is nothing to bring
    // forward, as while the copy quits.
    Start start(std::function<bool()> bringToFront);

    QString folder() const { return folder_; }

private:
    Start handOver();
    void listen();
    void answerStart(QLocalSocket* socket);

    QString folder_;
    QLockFile lock_;
    QString serverName_;
    QLocalServer server_;
    std::function<bool()> bringToFront_;
    // How long a start waits for the running copy, which may be busy, starting or quitting.
    Timer* answerLimit_;
};
