// Reports the time from launch to the first paint of a watched widget and
// then ends the program. The launching script puts its clock reading (ns
// since the epoch, CLOCK_REALTIME) into KESTRUNE_LAUNCH_NS just before exec.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

class FirstPaintProbe : public QObject {
public:
    // `ready` says whether the paint counts (e.g. the grid holds its rows).
    FirstPaintProbe(QObject* watched, std::function<bool()> ready) : ready_(std::move(ready)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && ready_()) {
            done_ = true;
            // Measured after the paint itself has run.
            QTimer::singleShot(0, [] {
                std::printf("first_paint_ms %.1f\n", SinceLaunchMs());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

    static double SinceLaunchMs() {
        const char* launch = std::getenv("KESTRUNE_LAUNCH_NS");
        if (!launch) return -1;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const long double nowNs = static_cast<long double>(now.tv_sec) * 1e9L + now.tv_nsec;
        return static_cast<double>((nowNs - std::strtold(launch, nullptr)) / 1e6L);
    }

private:
    std::function<bool()> ready_;
    bool done_ = false;
};
