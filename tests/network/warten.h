#pragma once
// Bounded waits on the event loop for network tests and benchmarks.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace zorvan::test {

// Runs the event loop until the condition holds, at most `ms` milliseconds.
inline bool Warten(const std::function<bool()>& bedingung, int ms = 5000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace zorvan::test
