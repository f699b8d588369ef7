// Help opens the help page and the option command starts the companion
// program, each through the desktop; what the desktop answers is never asked.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"
#include "rtl/Win1251.h"
#include "tests/support/HookGuards.h"

namespace {

// Records what the window hands to the desktop; the desktop "fails" unless
// told otherwise.
class LaunchTest : public ::testing::Test {
protected:
    // The tests click on widgets, so the window must be on screen first; the fatal assertion keeps
    // the test body from running without it.
    void SetUp() override {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    }

    bool desktopSucceeds = false;
    std::vector<std::string> openedDocuments;
    std::vector<std::string> startedPrograms;
    // The lambdas write to the members above, so the guard is declared after them and before the
    // form. Destruction runs in reverse: the form goes first, then the guard, and the lists last.
    LauncherGuard launcher{{
        [this](const std::string& path) { openedDocuments.push_back(path); return desktopSucceeds; },
        [this](const std::string& path) { startedPrograms.push_back(path); return desktopSucceeds; },
    }};
    TForm1 form{ProductFolder()};
};

TEST_F(LaunchTest, HelpOpensTheHelpPageAndLeavesTheWindowAsItWas) {
    for (bool succeeds : {true, false}) {
        desktopSucceeds = succeeds;
        // The hook only appends, so the list is emptied to compare this round's single call.
        openedDocuments.clear();
        QTest::mouseClick(form.BitBtn5->Widget(), Qt::LeftButton);
        EXPECT_EQ(openedDocuments, std::vector<std::string>{ProductFolder() + "/Page/index.htm"});
        EXPECT_TRUE(startedPrograms.empty());
        EXPECT_TRUE(form.Window()->isVisible());
        EXPECT_FALSE(form.StringGrid1->Visible());
        EXPECT_FALSE(form.BitBtn2->Enabled());
    }
}

TEST_F(LaunchTest, OptionStartsTheCompanionAndClosesTheWindowEvenWhenNothingStarted) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "started" : "not started");
        desktopSucceeds = succeeds;
        startedPrograms.clear();
        // The click of the previous round closed the window, so it is shown again before the next
        // one.
        form.Show();
        QTest::mouseClick(form.BitBtn6->Widget(), Qt::LeftButton);
        EXPECT_EQ(startedPrograms, std::vector<std::string>{ProductFolder() + "/Kelvano_Act.exe"});
        EXPECT_TRUE(openedDocuments.empty());
        EXPECT_FALSE(form.Window()->isVisible());
    }
}

// The recording hooks above take any path, so the files behind the two expected paths are checked
// here on disk.
TEST(ProductFolder, HoldsTheHelpPageAndTheCompanion) {
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ProductFolder() + "/Page/index.htm")));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(ProductFolder() + "/Kelvano_Act.exe")).isExecutable());
}

// The real launch path: a program that the test writes leaves a mark.
TEST(DesktopLaunch, StartsTheProgramNamedInTheWindow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The blanks, ";" and "$(echo)" would be split or expanded by a shell, so the mark appears
    // only if the path is passed on as one plain name.
    const QString program = folder.filePath(QStringLiteral("companion with spaces; $(echo).sh"));
    const QString mark = folder.filePath(QStringLiteral("ran"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8());
    // Closing writes out the buffered script, which must be complete before it is started.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TForm1 form{ProductFolder()};
    form.Show();
    // The dialog is given its file name in Windows-1251; a character outside that code page would
    // turn into "?" and name another file.
    form.OpenDialog2->SetFileName(rtl::Win1251FromUtf8(program.toStdString()));
    QTest::mouseClick(form.BitBtn6->Widget(), Qt::LeftButton);

    EXPECT_FALSE(form.Window()->isVisible());
    // The program runs on its own after the click, so the mark is awaited for up to five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mark); }, 5000)) << "the program did not run";
}

}  // namespace
