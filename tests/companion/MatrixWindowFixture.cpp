#include "MatrixWindowFixture.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

bool SettingsInTemporaryFolder() {
    const QString folder = QDir::tempPath() + QStringLiteral("/kelvano-companion-test-settings");
    QDir(folder).removeRecursively();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    return true;
}

void MatrixWindowTest::SetUp() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MatrixWindowTest::ExpectErrorBox(const std::string& text) {
    errorBoxes_.Expect(text);
}

std::string MatrixWindowTest::Output() const { return form.ResultMemo->PlainText(); }
