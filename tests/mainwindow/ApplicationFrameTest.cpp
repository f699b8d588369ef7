// The application frame: the title every error box carries, the text the box
// shows for a message, and the event loop's own guard.

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QObject>

#include "app/frame/Application.h"
#include "app/frame/ErrorBox.h"
#include "rtl/Exceptions.h"

namespace {

struct TitleCase {
    std::string executablePath;  // UTF-8, as the system names files
    std::string title;           // Windows-1251
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.executablePath; }

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, IsTheFileNameUpToTheFirstDotCapitalisedOnlyAtTheStart) {
    EXPECT_EQ(frame::ApplicationTitle(GetParam().executablePath), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Frame, ApplicationTitleTest,
                         ::testing::Values(TitleCase{"/opt/KELVANO.EXE", "Kelvano"},
                                           TitleCase{"/x/MY.PROG.EXE", "My"},
                                           TitleCase{"/usr/bin/kelvano", "kelvano"},
                                           // "Кельвано"
                                           TitleCase{"/tmp/КЕЛЬВАНО.exe", "\xCA\xE5\xEB\xFC\xE2\xE0\xED\xEE"}));

TEST(RunningApplicationTest, TitleFollowsItsOwnExecutable) { EXPECT_EQ(frame::Application->Title(), "mainwindow_tests"); }

struct BoxTextCase {
    std::string message;
    std::string text;
};

void PrintTo(const BoxTextCase& c, std::ostream* out) { *out << '"' << c.message << '"'; }

class ErrorBoxTextTest : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterAboveTheFullStop) {
    EXPECT_EQ(frame::ErrorBoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Frame, ErrorBoxTextTest,
                         ::testing::Values(BoxTextCase{"Floating point overflow", "Floating point overflow."},
                                           BoxTextCase{"Done.", "Done."},   // "." itself, 46
                                           BoxTextCase{"Why?", "Why?."},    // 63: above "." too
                                           BoxTextCase{"a-", "a-"},         // 45
                                           BoxTextCase{"a/", "a/."},        // 47
                                           BoxTextCase{"' '", "' '"},       // 39
                                           BoxTextCase{"'1'", "'1'"},
                                           BoxTextCase{"x1", "x1."},
                                           BoxTextCase{"\xCF\xEE\xEC\xE8\xEB\xEA\xE0", "\xCF\xEE\xEC\xE8\xEB\xEA\xE0."},
                                           BoxTextCase{"", ""}));

// A message box: under a window manager its title bar offers only the close
// control, and its size is fixed; its one button says OK whatever language
// Qt's texts are in.
TEST(ErrorBoxTest, HasOnlyTheCloseControlAndOneOkButton) {
    const std::unique_ptr<QMessageBox> box = frame::CreateErrorBox("Kelvano", "Floating point overflow.");
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    box->show();
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    EXPECT_EQ(box->size(), box->minimumSize());
    box->hide();
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text().toStdString(), "OK");
}

// Qt's own texts (the fields' context menu) follow the user's language:
// ctest runs this once more on a Ukrainian desktop.
TEST(QtTextsTest, FollowTheUsersLanguage) {
    if (QLocale().language() != QLocale::Ukrainian) GTEST_SKIP() << "not a Ukrainian desktop";
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_uk.qm")))
        GTEST_SKIP() << "Qt's translations are not installed";
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    EXPECT_NE(undo, QStringLiteral("&Undo"));
    EXPECT_TRUE(std::any_of(undo.begin(), undo.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; }))
        << undo.toStdString();
}

// An exception that leaves an event handler outside any command's own guard
// is caught by the event loop's guard and shown in the error box.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw EOverflow();
        return QObject::event(event);
    }
};

TEST(EventLoopGuardTest, ShowsAnExceptionLeavingAnEventHandlerInTheErrorBox) {
    std::vector<std::pair<std::string, std::string>> boxes;
    frame::SetErrorBoxPresenter([&](const std::string& caption, const std::string& text) {
        boxes.emplace_back(caption, text);
    });
    ThrowingObject receiver;
    QEvent event(QEvent::User);

    QCoreApplication::sendEvent(&receiver, &event);

    frame::SetErrorBoxPresenter(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{
                         {frame::Application->Title(), "Floating point overflow."}}));
}

}  // namespace
