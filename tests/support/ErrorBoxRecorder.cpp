/*
 * Stores each error box the hook reports and counts it in a total that is never reduced. Expect
 * and Take empty the list; boxes still there at destruction each become a test failure.
 */
#include "tests/support/ErrorBoxRecorder.h"

#include <gtest/gtest.h>

#include "app/frame/Application.h"

ErrorBoxRecorder::ErrorBoxRecorder()
    : presenter_([this](const std::string& caption, const std::string& text) {
          shown_.push_back({caption, text});
          ++total_;
      }) {}

ErrorBoxRecorder::~ErrorBoxRecorder() {
    for (const ShownBox& box : shown_) ADD_FAILURE() << "unexpected error box \"" << box.caption << "\": " << box.text;
}

void ErrorBoxRecorder::Expect(const std::string& text) {
    // A mismatch returns from Expect at once, so with two boxes recorded neither is cleared.
    ASSERT_EQ(shown_.size(), 1u) << "error boxes shown by the last command";
    EXPECT_EQ(shown_.front().caption, frame::Application->Title());
    EXPECT_EQ(shown_.front().text, text);
    shown_.clear();
}

std::vector<std::string> ErrorBoxRecorder::Take() {
    std::vector<std::string> texts;
    for (const ShownBox& box : shown_) texts.push_back(box.text);
    shown_.clear();
    return texts;
}
