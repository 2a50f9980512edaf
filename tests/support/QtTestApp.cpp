// One QApplication for all tests of windows and dialogs, made before the first test by a
// global environment (the tests link GoogleTest's own main).
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "tests/support/TestScreen.h"

namespace {

// The offscreen platform's screen is 800 x 800 unless a configuration file says otherwise: the
// window tests get a common desktop's screen instead, so that windows fit it as they do there.
// The file is read when the application starts and removed then.
QString WriteTestScreenConfiguration() {
    const QString path = QDir::temp().filePath(
        QStringLiteral("kestrune-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(QByteArrayLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, ") +
               "\"width\": " + QByteArray::number(kestrune::test::kTestScreenSize.width()) +
               ", \"height\": " + QByteArray::number(kestrune::test::kTestScreenSize.height()) +
               ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    return path;
}

class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // The settings (the recent characters) go to a folder of the run's own, never the home
        // of whoever runs the tests: here, and in the programs the tests start.
        m_settings = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("kestrune-settings-XXXXXX")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings->path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings->path());
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        QString screen;
        if (platform.isEmpty() || platform == "offscreen") {
            screen = WriteTestScreenConfiguration();
            qputenv("QT_QPA_PLATFORM", screen.isEmpty() ? QByteArray("offscreen")
                                                        : "offscreen:configfile=" + QFile::encodeName(screen));
        }
        static int argc = 1;
        static char name[] = "kestrune";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        if (!screen.isEmpty()) {
            QFile::remove(screen);
            // The programs a test starts choose their own.
            if (platform.isEmpty())
                qunsetenv("QT_QPA_PLATFORM");
            else
                qputenv("QT_QPA_PLATFORM", platform);
        }
        QCoreApplication::setApplicationName(QStringLiteral("kestrune"));
    }
    void TearDown() override {
        m_app.reset();
        m_settings.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<QApplication> m_app;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
