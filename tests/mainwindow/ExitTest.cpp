// Exit and the window's close control end the program, with no question and
// exit status 0. The program runs as a child process, started exactly as its
// main starts it.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

class ExitTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ExitTest, EndsTheProgramWithStatusZero) {
    constexpr int kGenerousMilliseconds = 60'000;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);

    program.start(KELVANO_EXIT_DRIVER, {GetParam()});

    ASSERT_TRUE(program.waitForStarted(kGenerousMilliseconds));
    const bool ended = program.waitForFinished(kGenerousMilliseconds);
    if (!ended) program.kill();
    ASSERT_TRUE(ended) << "the program is still running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Program, ExitTest, ::testing::Values("exit-button", "close-window"),
                         [](const auto& info) { return std::string(info.param[0] == 'e' ? "ExitButton" : "CloseWindow"); });

}  // namespace
