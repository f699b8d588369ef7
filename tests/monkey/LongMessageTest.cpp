// How the error box shows a message: whole up to its longest whole message,
// shortened in the middle beyond that with the Windows-1251 ellipsis, and
// always within the screen.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <ostream>
#include <string>

#include "app/frame/ErrorBox.h"
#include "tests/support/ErrorMessages.h"
#include "tests/support/HookGuards.h"

namespace {

constexpr char kWin1251Ellipsis = '\x85';  // "…" in Windows-1251

// `length` characters cycling through the alphabet, ending in `last`, so that
// every kept part shows where it came from.
std::string Message(size_t length, char last) {
    std::string message(length, ' ');
    for (size_t i = 0; i < length; ++i) message[i] = static_cast<char>('a' + i % 26);
    if (length > 0) message.back() = last;
    return message;
}

struct LongMessageCase {
    const char* name;
    size_t length;
    char last;
    bool shortened;
    bool fullStopAdded;
};

void PrintTo(const LongMessageCase& c, std::ostream* out) { *out << c.name; }

constexpr size_t kLimit = frame::kLongestWholeMessage;

const LongMessageCase kCases[] = {
    {"short", 23, 'w', false, true},
    {"one_under_the_limit", kLimit - 1, 'x', false, true},
    {"exactly_at_the_limit", kLimit, 'x', false, true},
    {"at_the_limit_with_its_own_full_stop", kLimit, '.', false, false},
    {"one_over_the_limit", kLimit + 1, 'x', true, true},
    {"over_the_limit_ending_in_a_question_mark", 5000, '?', true, true},
    {"over_the_limit_ending_in_a_hyphen", 5000, '-', true, false},
    {"over_the_limit_ending_in_a_Cyrillic_letter", 5000, '\xFF', true, true},
    {"a_megabyte", 1 << 20, 'e', true, true},
};

class LongMessageTest : public ::testing::TestWithParam<LongMessageCase> {};

TEST_P(LongMessageTest, ShowsLongMessagesShortenedInTheMiddle) {
    const LongMessageCase& c = GetParam();
    const std::string message = Message(c.length, c.last);
    const std::string shown = frame::ErrorBoxText(message);
    const std::string stop = c.fullStopAdded ? "." : "";

    if (!c.shortened) {
        EXPECT_EQ(shown, message + stop);
        return;
    }
    // The start and the end of the message around one ellipsis, as long as
    // the longest whole message, the cut in the middle.
    ASSERT_EQ(shown.size(), kLimit + stop.size());
    const size_t cut = shown.find(kWin1251Ellipsis);
    ASSERT_NE(cut, std::string::npos);
    const size_t head = cut, tail = kLimit - 1 - cut;
    EXPECT_LE(head > tail ? head - tail : tail - head, 1u) << "cut at " << cut;
    EXPECT_EQ(shown.substr(0, head), message.substr(0, head));
    EXPECT_EQ(shown.substr(cut + 1, tail), message.substr(message.size() - tail));
    EXPECT_EQ(shown.substr(kLimit), stop);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongMessageTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LongMessageCase>& info) { return info.param.name; });

// What the box shows goes through the presenter unchanged: tests see it.
TEST(ErrorBoxPresenter, ReceivesTheShortenedText) {
    std::string presented;
    const std::string message = NotAFloat(std::string(1 << 20, '7'));
    {
        ErrorBoxPresenterGuard presenter([&](const std::string&, const std::string& text) { presented = text; });
        frame::ShowErrorBox("Kelvano", message);
    }
    EXPECT_EQ(presented, frame::ErrorBoxText(message));
    EXPECT_EQ(presented.size(), kLimit + 1);
}

// The real box with the longest text it shows, an unbroken run of digits as a
// pasted number gives: the whole text is laid out inside it, and the box fits
// on the screen (where the desktop puts it and its frame is the desktop's).
TEST(ErrorBox, LongestShownTextFitsWholeOnTheScreen) {
    const std::string message = NotAFloat(std::string(1 << 20, '7'));
    const auto box = frame::CreateErrorBox("Kelvano", frame::ErrorBoxText(message));
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QSize screen = box->screen()->availableGeometry().size();
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    const QRect laidOut = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), screen.height()),
                                                            Qt::TextWordWrap, label->text());
    EXPECT_LE(laidOut.width(), label->width()) << "the text runs off the box";
    EXPECT_LE(laidOut.height(), label->height()) << "the text is cut off";
    EXPECT_LE(box->width(), screen.width());
    EXPECT_LE(box->height(), screen.height());
}

TEST(ErrorBox, ShowsMarkupAsTyped) {
    const std::string message = NotAFloat("<b>1</b>");
    ASSERT_TRUE(Qt::mightBeRichText(QString::fromLatin1(message.c_str())));
    EXPECT_EQ(frame::CreateErrorBox("Kelvano", frame::ErrorBoxText(message))->textFormat(), Qt::PlainText);
}

}  // namespace
