#include "MatrixWindowFixture.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

bool SettingsInTemporaryFolder() {
    // A folder of this process's own: tests run side by side must not empty
    // each other's settings; each test starts from none.
    static const QTemporaryDir processFolder;
    const QString folder = processFolder.path() + QStringLiteral("/settings");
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
