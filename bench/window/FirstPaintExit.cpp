// Preloaded into a Qt program (LD_PRELOAD), this ends it right after the first paint of its
// first window and prints the peak resident memory to stderr ("peak-kib N"). The program runs
// unchanged, so the editor and the empty dialog are measured the same way.
#include <QApplication>
#include <QEvent>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// VmHWM of /proc/self/status: the most memory the process has had resident, in KiB.
long PeakResidentKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

class FirstPaintExit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                m_seen = true;
                // Queued: it runs once the whole window has been painted and flushed.
                QTimer::singleShot(0, [widget] {
                    // KESTRUNE_FIRST_PAINT_PNG=file keeps a picture of the window, to compare.
                    if (const char* picture = std::getenv("KESTRUNE_FIRST_PAINT_PNG"))
                        widget->grab().save(QString::fromLocal8Bit(picture));
                    std::fprintf(stderr, "peak-kib %ld\n", PeakResidentKib());
                    std::fflush(stderr);
                    std::_Exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

void Install() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(new FirstPaintExit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
