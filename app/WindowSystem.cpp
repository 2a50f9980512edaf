#include "app/WindowSystem.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace kestrune {

namespace {

// What the toolkit says while it opens the window system: held back, so that a failure prints
// our one line instead of its plugin list, and passed on as it came when the opening succeeds.
struct HeldMessage {
    QtMsgType type;
    std::string category, text;
};
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous = nullptr;
QByteArray g_noDisplayLine;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message of the opening: no platform plugin could be started.
        std::fputs(g_noDisplayLine.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, context.category ? context.category : "", text.toStdString()});
}

// The line printed to standard error when no display can be reached ("<program>: ...").
QString NoDisplayLine(const QString& programName) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QString why = platform.isEmpty() || platform.startsWith(QLatin1String("xcb")) ||
                                platform.startsWith(QLatin1String("wayland"))
                            ? QStringLiteral("no display could be reached (DISPLAY or WAYLAND_DISPLAY is not set, "
                                             "or its display does not answer)")
                            : QStringLiteral("the window system \"%1\" that QT_QPA_PLATFORM names cannot be started")
                                  .arg(platform);
    return programName + QStringLiteral(": cannot open the window: ") + why +
           QStringLiteral("; kestrune-cli works without one");
}

}  // namespace

std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv, const QString& programName) {
    g_noDisplayLine = NoDisplayLine(programName).toLocal8Bit() + '\n';
    g_previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previous);
    for (const HeldMessage& held : std::exchange(g_held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        qt_message_output(held.type, context, QString::fromStdString(held.text));
    }
    return application;
}

}  // namespace kestrune
