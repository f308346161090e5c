// One running copy of the program per preferences folder, since two would overwrite each other's files.
#include "framework/network/OneCopy.h"

#include "framework/core/ExpectedLine.h"
#include "framework/core/OneCopyLines.h"
#include "framework/core/Timer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using OneCopyLines::FrontAnswer;
using OneCopyLines::FrontRequest;

// Between attempts to reach a copy that is not listening yet, or to take a folder just freed.
constexpr int RetryInterval = 50;

// The socket's name, the same for every path that leads to the folder.
QString serverName(const QString& folder, const QString& name)
{
    const QByteArray path = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    return name + u'-' +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
}

} // namespace

OneCopy::OneCopy(const QString& folder, const QString& name)
    : folder_(folder), lock_(QDir(folder).filePath(name + u".lock"_s)), serverName_(serverName(folder, name)),
      answerLimit_(new Timer(this, u"AnswerLimit"_s, 10'000))
{
    // On Linux the socket is no file, so a killed copy leaves none behind in the temporary folder;
    // elsewhere the next start removes it.
    server_.setSocketOptions(QLocalServer::UserAccessOption | QLocalServer::AbstractNamespaceOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            answerStart(socket);
    });
}

OneCopy::~OneCopy() = default;

OneCopy::Start OneCopy::start(std::function<bool()> bringToFront)
{
    bringToFront_ = std::move(bringToFront);
    // The lock of a killed copy is taken over at once, since its process is gone. A running copy's
    // lock is never taken, however old: the system keeps the lock file locked while it runs.
    if (lock_.tryLock()) {
        listen();
        return Start::Alone;
    }
    // A folder that cannot hold the lock, a read-only one say, cannot be kept for one copy; this
    // one runs, and its saves say what fails.
    if (lock_.error() != QLockFile::LockFailedError)
        return Start::Alone;
    return handOver();
}

// The copy holding the folder may still be starting and not listen yet, or be quitting: so this
// tries again until it answers, or lets go of the folder, or the answer limit expires.
OneCopy::Start OneCopy::handOver()
{
    QEventLoop loop;
    std::optional<Start> outcome;
    const auto end = [&](Start start) {
        outcome = start;
        loop.quit();
    };
    QTimer retry;
    retry.setSingleShot(true);
    retry.setInterval(RetryInterval);
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    ExpectedLine answer(FrontAnswer);
    const auto attempt = [&] {
        if (lock_.tryLock()) {
            end(Start::Alone);
            return;
        }
        socket.abort();
        answer = ExpectedLine(FrontAnswer);
        socket.connectToServer(serverName_);
    };
    connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(FrontRequest); });
    // Another answer is no answer: this start waits for the connection to close, and tries again.
    connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (answer.take(socket.readAll()) == ExpectedLine::Verdict::Matched)
            end(Start::HandedOver);
    });
    // Also when the copy closes the connection without an answer.
    connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] { retry.start(); });
    connect(&retry, &QTimer::timeout, &loop, attempt);
    connect(answerLimit_, &Timer::action, &loop, [&] { end(Start::NoAnswer); });
    answerLimit_->setMode(Timer::Single);
    attempt();
    if (!outcome)
        loop.exec();
    answerLimit_->setMode(Timer::Off);
    if (outcome == Start::Alone)
        listen();
    return *outcome;
}

void OneCopy::listen()
{
    // A socket file left by a killed copy: the lock says that no copy uses it any more.
    QLocalServer::removeServer(serverName_);
    // Should the name be taken, later starts find no one to answer and tell the player.
    server_.listen(serverName_);
}

void OneCopy::answerStart(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto request = std::make_shared<ExpectedLine>(FrontRequest);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, request] {
        const ExpectedLine::Verdict verdict = request->take(socket->readAll());
        if (verdict == ExpectedLine::Verdict::Waiting)
            return;
        // One answer a connection: what follows the request is no second request.
        socket->disconnect(this);
        if (verdict == ExpectedLine::Verdict::Matched && bringToFront_())
            socket->write(FrontAnswer);
        socket->disconnectFromServer();
    });
}
