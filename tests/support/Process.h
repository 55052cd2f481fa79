#pragma once

#include <QProcess>

namespace test {

/// A program that a test started. It is stopped with this object, and dies with the test if that crashes.
class Process : public QProcess {
public:
    /// Its standard error is the test's own unless `quiet`; its standard output can be read.
    Process(const QString& program, const QStringList& arguments = {}, bool quiet = false,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Process() override;

    /// The next line of its standard output, waited for; empty when it ends without one.
    QByteArray awaitLine();

    /// Sends SIGTERM and waits; true when it then left by itself with status 0.
    bool stop();
};

/// Runs a program to its end, with the event loop turning meanwhile, and gives its trimmed standard output.
QString output(const QString& program, const QStringList& arguments = {});

} // namespace test
