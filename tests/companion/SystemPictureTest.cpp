// The picture of a system in two unknowns, looked at pixel by pixel: the two
// lines' colours meet where the solution lies, and parallel lines never do.

#include <gtest/gtest.h>

#include <QImage>

#include "companion/SystemPicture.h"

namespace {

bool IsNear(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) < 60 && std::abs(qGreen(pixel) - colour.green()) < 60 &&
           std::abs(qBlue(pixel) - colour.blue()) < 60;
}

// Whether a pixel of this colour lies within `radius` of the point.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour, int radius) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const QPoint p = at.toPoint() + QPoint(dx, dy);
            if (image.rect().contains(p) && IsNear(image.pixel(p), colour)) return true;
        }
    return false;
}

QImage Picture(SystemPicture& picture, const linalg::TypedEntries& entries, char separator = '.') {
    picture.resize(400, 300);
    picture.Show(entries, separator);
    return picture.grab().toImage();
}

struct CrossingCase {
    const char* name;
    linalg::TypedEntries entries;
    char separator;
    QPointF solution;
};

const CrossingCase kCrossings[] = {
    {"x + y = 2, x - y = 0", {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}}, '.', {1, 1}},
    {"fractions and a decimal comma", {{{"1/2", "0"}, {"0", "0,25"}}, {"3", "-1"}}, ',', {6, -4}},
    {"a solution far off", {{{"1", "0"}, {"0", "1"}}, {"1000", "-2000"}}, '.', {1000, -2000}},
};

TEST(SystemPictureTest, TheLinesCrossAtTheSolution) {
    for (const CrossingCase& crossing : kCrossings) {
        SCOPED_TRACE(crossing.name);
        SystemPicture picture;
        const QImage image = Picture(picture, crossing.entries, crossing.separator);
        const QPointF at = picture.OnWidget(crossing.solution);
        ASSERT_TRUE(picture.rect().contains(at.toPoint())) << "the solution lies outside the picture";
        // Either line passes through the marked point's surroundings.
        EXPECT_TRUE(ColourNear(image, at, SystemPicture::kFirstLine, 8));
        EXPECT_TRUE(ColourNear(image, at, SystemPicture::kSecondLine, 8));
        // And away from it, each line is where its own equation says.
        const QPointF elsewhere = picture.OnWidget(crossing.solution + QPointF(0, picture.Scene().height() / 4));
        EXPECT_FALSE(ColourNear(image, elsewhere, SystemPicture::kFirstLine, 2) &&
                     ColourNear(image, elsewhere, SystemPicture::kSecondLine, 2));
    }
}

// x + y = 1 and x + y = 3: both lines shown, apart everywhere.
TEST(SystemPictureTest, ParallelLinesNeverMeet) {
    SystemPicture picture;
    const QImage image = Picture(picture, {{{"1", "1"}, {"1", "1"}}, {"1", "3"}});
    int first = 0, second = 0, both = 0;
    for (int x = 0; x < image.width(); x += 2)
        for (int y = 0; y < image.height(); y += 2) {
            const bool a = IsNear(image.pixel(x, y), SystemPicture::kFirstLine);
            const bool b = ColourNear(image, QPointF(x, y), SystemPicture::kSecondLine, 2);
            first += a;
            second += IsNear(image.pixel(x, y), SystemPicture::kSecondLine);
            both += a && b;
        }
    EXPECT_GT(first, 20);
    EXPECT_GT(second, 20);
    EXPECT_EQ(both, 0);
}

// Any other system, or an entry that is not a number, draws no line.
TEST(SystemPictureTest, NoLinesForOtherSystems) {
    const linalg::TypedEntries kOthers[] = {
        {{{"1", "1", "1"}, {"1", "-1", "0"}}, {"1", "2"}},
        {{{"1", "x"}, {"1", "-1"}}, {"2", "0"}},
        {{{"0", "0"}, {"1", "-1"}}, {"2", "0"}},
    };
    for (const linalg::TypedEntries& entries : kOthers) {
        SystemPicture picture;
        const QImage image = Picture(picture, entries);
        for (int x = 0; x < image.width(); x += 3)
            for (int y = 0; y < image.height(); y += 3) {
                ASSERT_FALSE(IsNear(image.pixel(x, y), SystemPicture::kFirstLine));
                ASSERT_FALSE(IsNear(image.pixel(x, y), SystemPicture::kSecondLine));
            }
    }
}

}  // namespace
