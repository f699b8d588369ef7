// The picture of a system, looked at pixel by pixel: it is drawn from the
// report's exact values and shows the report's verdict at any magnitude
// (lines meeting at the solution, parallel lines that never meet, one line
// drawn in both colours), numbers its axes with the user's separator, and
// draws three planes that the user turns.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "DrawnText.h"
#include "companion/AxisTicks.h"
#include "companion/SystemPicture.h"

namespace {

using linalg::Method;
using Verdict = SystemScene::Verdict;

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

QImage Picture(SystemPicture& picture, Method method, const linalg::TypedEntries& entries, char separator = '.') {
    picture.resize(400, 360);
    picture.Show(linalg::Work(method, entries, separator), separator);
    return picture.grab().toImage();
}

// The pixels of equation i's colour below the legend, where the lines are drawn.
std::vector<QPoint> PixelsOf(const QImage& image, int equation, int fromRow) {
    std::vector<QPoint> pixels;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsNear(image.pixel(x, y), SystemPicture::LineColour(equation))) pixels.emplace_back(x, y);
    return pixels;
}

// Below the caption and the legend: where the plot starts.
int PlotTop(const SystemPicture& picture) { return int(picture.PlotArea().top()); }

// The verdict as the pixels show it.
void ExpectVerdictDrawn(const SystemPicture& picture, const QImage& image, Verdict verdict) {
    ASSERT_TRUE(picture.Scene().verdict.has_value());
    EXPECT_EQ(*picture.Scene().verdict, verdict);
    const int top = PlotTop(picture);
    const std::vector<QPoint> first = PixelsOf(image, 0, top), second = PixelsOf(image, 1, top);
    ASSERT_GT(first.size(), 40u) << "the first line is not drawn";
    ASSERT_GT(second.size(), 40u) << "the second line is not drawn";
    int firstNearSecond = 0;
    for (const QPoint& pixel : first) firstNearSecond += ColourNear(image, pixel, SystemPicture::LineColour(1), 3);
    switch (verdict) {
    case Verdict::Unique: {
        const QPointF at = picture.OnWidget(*picture.Scene().point);
        ASSERT_TRUE(picture.rect().contains(at.toPoint())) << "the solution lies outside the picture";
        EXPECT_TRUE(IsNear(image.pixel(at.toPoint()), Qt::black)) << "no mark on the solution";
        EXPECT_TRUE(ColourNear(image, at, SystemPicture::LineColour(0), 8));
        EXPECT_TRUE(ColourNear(image, at, SystemPicture::LineColour(1), 8));
        EXPECT_LT(firstNearSecond, int(first.size()) / 2) << "the lines run together";
        break;
    }
    case Verdict::None:
        EXPECT_FALSE(picture.Scene().point.has_value());
        EXPECT_EQ(firstNearSecond, 0) << "parallel lines meet";
        break;
    case Verdict::Infinite:
        // One line in both colours: all along it the second colour is beside the first.
        EXPECT_GT(firstNearSecond, int(first.size()) * 9 / 10) << "the lines do not coincide";
        break;
    }
}

struct VerdictCase {
    const char* name;
    Method method;
    linalg::TypedEntries entries;
    Verdict verdict;
};

// The same three systems with every entry, or only the constants, scaled by 10^k.
std::vector<VerdictCase> ScaledSystems(const std::string& k) {
    const std::string one = "1" + k, two = "2" + k, three = "3" + k;
    return {
        {"one solution, scaled coefficients", Method::Cramer, {{{one, one}, {one, "-" + one}}, {two, "0"}}, Verdict::Unique},
        {"one solution far off or near", Method::Gauss, {{{"1", "1"}, {"1", "-1"}}, {two, "0"}}, Verdict::Unique},
        {"parallel lines", Method::Cramer, {{{one, one}, {one, one}}, {one, three}}, Verdict::None},
        {"parallel lines far off or near", Method::GaussJordan, {{{"1", "1"}, {"1", "1"}}, {one, three}}, Verdict::None},
        {"one line twice", Method::Cramer, {{{one, one}, {two, two}}, {one, two}}, Verdict::Infinite},
        {"one line twice by the rank", Method::Rank, {{{"1", "1"}, {"2", "2"}}, {one, two}}, Verdict::Infinite},
    };
}

TEST(SystemPictureTest, TheVerdictIsTheReportsAtAnyMagnitude) {
    for (const char* magnitude : {"", "E12", "E-12", "E200", "E-200", "E4900", "E-4900"})
        for (const VerdictCase& system : ScaledSystems(magnitude)) {
            SCOPED_TRACE(std::string(system.name) + " at 1" + magnitude);
            SystemPicture picture;
            const QImage image = Picture(picture, system.method, system.entries);
            ExpectVerdictDrawn(picture, image, system.verdict);
        }
}

// Nearly parallel lines with one solution: 3000000000000x + y = 1, x − y = 0.
// Entries the window accepts in any form: "1E" is 1, "." is 0, "1E400".
TEST(SystemPictureTest, TheLinesCrossAtTheSolution) {
    const VerdictCase kCrossings[] = {
        {"x + y = 2, x - y = 0", Method::Cramer, {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}}, Verdict::Unique},
        {"nearly parallel", Method::Cramer, {{{"3000000000000", "1"}, {"1", "-1"}}, {"1", "0"}}, Verdict::Unique},
        {"every form of entry", Method::MatrixMethod, {{{"1E", "."}, {"1E400", "1E400"}}, {"1", "2E400"}},
         Verdict::Unique},
        {"three lines through one point", Method::Gauss, {{{"1", "1"}, {"1", "-1"}, {"1", "0"}}, {"2", "0", "1"}},
         Verdict::Unique},
    };
    for (const VerdictCase& crossing : kCrossings) {
        SCOPED_TRACE(crossing.name);
        SystemPicture picture;
        ExpectVerdictDrawn(picture, Picture(picture, crossing.method, crossing.entries), crossing.verdict);
    }
}

// Methods that give no verdict, and systems in other numbers of unknowns, draw no line.
TEST(SystemPictureTest, NoLinesWithoutAVerdict) {
    const std::pair<Method, linalg::TypedEntries> kOthers[] = {
        {Method::Determinant, {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}}},
        {Method::Rank, {{{"1", "1"}, {"1", "-1"}}, {}}},
        {Method::Gauss, {{{"1", "1", "1", "1"}, {"1", "-1", "0", "0"}}, {"1", "2"}}},
    };
    for (const auto& [method, entries] : kOthers) {
        SystemPicture picture;
        const QImage image = Picture(picture, method, entries);
        EXPECT_FALSE(picture.Scene().verdict.has_value());
        EXPECT_TRUE(PixelsOf(image, 0, 0).empty());
        EXPECT_TRUE(PixelsOf(image, 1, 0).empty());
    }
}

TEST(SystemPictureTest, TheLegendNamesEachEquationAndTheCaptionTheVerdict) {
    SystemPicture picture;
    Picture(picture, Method::Cramer, {{{"2", "-1/3"}, {"1", "-1"}}, {"-5", "0"}}, ',');
    ASSERT_EQ(picture.Scene().equations.size(), 2u);
    EXPECT_EQ(picture.Scene().equations[0].text, QString::fromUtf8("2x − (1/3)y = −5"));
    EXPECT_EQ(picture.Scene().equations[1].text, QString::fromUtf8("x − y = 0"));
    EXPECT_EQ(picture.Scene().caption, QString::fromUtf8("Прямі перетинаються в точці (−3; −3): розв'язок єдиний."));
    EXPECT_TRUE(picture.accessibleDescription().contains(QString::fromUtf8("Рівняння 1, пряма: 2x − (1/3)y = −5.")));
}

TEST(AxisTicksTest, RoundStepsInEitherSeparator) {
    struct Row {
        double low, high;
        char separator;
        std::vector<QString> labels;
    };
    const Row kRows[] = {
        {-2.5, 2.5, ',', {"−2", "−1", "0", "1", "2"}},
        {0, 1.2, ',', {"0", "0,2", "0,4", "0,6", "0,8", "1", "1,2"}},
        {0, 1.2, '.', {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2"}},
        {-1.2, 1.2, '.', {"−1", "−0.5", "0", "0.5", "1"}},
        {95, 125, ',', {"95", "100", "105", "110", "115", "120", "125"}},
    };
    for (const Row& row : kRows) {
        std::vector<QString> labels;
        for (const AxisTick& tick : AxisTicks(row.low, row.high, row.separator)) labels.push_back(tick.label);
        EXPECT_EQ(labels, row.labels) << row.low << ".." << row.high;
    }
    EXPECT_EQ(AxisName("x", 0), "x");
    EXPECT_EQ(AxisName("y", -200), QString::fromUtf8("y, ·10⁻²⁰⁰"));
    EXPECT_EQ(AxisName("x", 12), QString::fromUtf8("x, ·10¹²"));
}

// Every number the picture writes, in its captions, legend and axes, as a textbook prints it.
TEST(AxisTicksTest, NumbersAsATextbookPrintsThem) {
    const std::pair<const char*, const char*> kRows[] = {
        {"0", "0"},
        {"-3", "−3"},
        {"-1/3", "−1/3"},
        {"≈0,333333333333333", "≈0,333333333333333"},
        {"1E-200", "1·10⁻²⁰⁰"},
        {"1E4900", "1·10⁴⁹⁰⁰"},
        {"-2.5E12", "−2.5·10¹²"},
        {"≈-1.42857142857143E-6001", "≈−1.42857142857143·10⁻⁶⁰⁰¹"},
    };
    for (const auto& [plain, printed] : kRows) EXPECT_EQ(TextbookNumber(plain), QString::fromUtf8(printed)) << plain;
}

// The exact values the scene shows go through the same writing: the caption's
// point of x + y = 2E-200, x − y = 0, and the legend's equation of a huge coefficient.
TEST(SystemPictureTest, CaptionsWritePowersOfTenAsATextbookDoes) {
    SystemPicture picture;
    Picture(picture, Method::Cramer, {{{"1", "1"}, {"1", "-1"}}, {"2E-200", "0"}}, ',');
    EXPECT_EQ(picture.Scene().caption,
              QString::fromUtf8("Прямі перетинаються в точці (1·10⁻²⁰⁰; 1·10⁻²⁰⁰): розв'язок єдиний."));
    EXPECT_EQ(ShortNumber(-linalg::Rational(mpz_class("5" + std::string(20, '0'))), ','), QString::fromUtf8("−5·10²⁰"));
    Picture(picture, Method::Cramer, {{{"-3E20", "1"}, {"1", "-1"}}, {"1", "0"}}, ',');
    ASSERT_EQ(picture.Scene().equations.size(), 2u);
    EXPECT_EQ(picture.Scene().equations[0].text, QString::fromUtf8("−(3·10²⁰)x + y = 1"));
}

// Whether the text, drawn in the widget's font, appears anywhere in the image.
bool TextDrawn(const QImage& image, const QWidget& widget, const QString& text) {
    return TextIn(image, widget.font(), text, Qt::black, Qt::white);
}

// x = 1E-5, y = 0: the axes count in 10^-5, from −1 to 1 by 0,5.
TEST(SystemPictureTest, AxisNumbersInTheUsersSeparator) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        SystemPicture picture;
        const char other = separator == ',' ? '.' : ',';
        const std::string small = std::string("1") + "E-5";
        const QImage image = Picture(picture, Method::Cramer, {{{"1", "0"}, {"0", "1"}}, {small, "0"}}, separator);
        EXPECT_EQ(picture.Scene().exponent, -5);
        EXPECT_TRUE(TextDrawn(image, picture, QString("0") + separator + "5"));
        EXPECT_FALSE(TextDrawn(image, picture, QString("0") + other + "5"));
        EXPECT_TRUE(TextDrawn(image, picture, QString::fromUtf8("x, ·10⁻⁵")));
    }
}

// Three planes through (1; 2; 3): each plane's colour, the point marked where
// the projection puts it, and the view turned by the keys.
TEST(SystemPictureTest, ThreePlanesTurnWithTheKeys) {
    SystemPicture picture;
    const QImage image =
        Picture(picture, Method::Cramer, {{{"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "1"}}, {"1", "2", "6"}});
    ASSERT_EQ(picture.Scene().unknowns, 3);
    ASSERT_TRUE(picture.Scene().point.has_value());
    EXPECT_EQ(*picture.Scene().point, (ScenePoint{1, 2, 3}));
    for (int plane = 0; plane < 3; ++plane) EXPECT_GT(PixelsOf(image, plane, PlotTop(picture)).size(), 40u) << plane;
    const QPoint at = picture.OnWidget(*picture.Scene().point).toPoint();
    EXPECT_TRUE(IsNear(image.pixel(at), Qt::black));

    // The view turns about the point shown in the middle: a corner of the box moves.
    const ScenePoint corner{-4, -3, -2};
    const QPoint before = picture.OnWidget(corner).toPoint();
    QTest::keyClick(&picture, Qt::Key_Left);
    EXPECT_NE(picture.OnWidget(corner).toPoint(), before);
    EXPECT_EQ(picture.OnWidget(*picture.Scene().point).toPoint(), at);
    QTest::keyClick(&picture, Qt::Key_Home);
    EXPECT_EQ(picture.OnWidget(corner).toPoint(), before);
}

// x + y + z = 1 and x − y = 0 give a common line; it is drawn in black.
TEST(SystemPictureTest, PlanesWithACommonLine) {
    SystemPicture picture;
    const QImage image = Picture(picture, Method::Gauss, {{{"1", "1", "1"}, {"1", "-1", "0"}}, {"1", "0"}});
    ASSERT_TRUE(picture.Scene().direction.has_value());
    EXPECT_TRUE(picture.Scene().caption.contains(QString::fromUtf8("спільну пряму")));
    const ScenePoint& point = *picture.Scene().point;
    const ScenePoint& along = *picture.Scene().direction;
    const ScenePoint further{point[0] + along[0] / 2, point[1] + along[1] / 2, point[2] + along[2] / 2};
    EXPECT_TRUE(IsNear(image.pixel(picture.OnWidget(further).toPoint()), Qt::black));
}

}  // namespace

namespace {

// Whether any two labels the picture drew meet.
void ExpectNoLabelsMeet(const SystemPicture& picture) {
    const std::vector<QRectF>& labels = picture.LabelRects();
    EXPECT_GE(labels.size(), 3u);
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << i << " meets " << j;
}

}  // namespace

// The numbers and names of the axes never meet: in the plane, and in space at
// the view it opens with and turned by quarter turns either way, also with
// the long names of axes counted in a power of ten.
TEST(SystemPictureTest, NoTwoLabelsMeet) {
    const std::string big = std::string("2") + "E200";
    const linalg::TypedEntries kSystems[] = {
        {{{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {"3", "0", "3"}},
        {{{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {big, "0", big}},
        {{{"1", "1"}, {"1", "-1"}}, {big, "0"}},
    };
    for (const auto& system : kSystems) {
        SystemPicture picture;
        Picture(picture, Method::Cramer, system);
        SCOPED_TRACE(picture.Scene().caption.toStdString());
        ExpectNoLabelsMeet(picture);
        if (picture.Scene().unknowns != 3) continue;
        for (const auto& [yaw, pitch] : {std::pair{90.0, 0.0}, {90.0, 0.0}, {90.0, 0.0}, {0.0, 68.0}, {0.0, -90.0}}) {
            picture.Turn(yaw, pitch);
            picture.grab();
            SCOPED_TRACE("turned by " + std::to_string(yaw) + ", " + std::to_string(pitch));
            ExpectNoLabelsMeet(picture);
        }
    }
}

// The power of ten the picture counts in is floor(log10) of the largest
// coordinate, found exactly: the solution is drawn between 1 and 10.
TEST(SystemPictureTest, ThePowerOfTenIsExact) {
    struct Row {
        std::string value;
        int exponent;
        double drawnAt;
    };
    const Row kRows[] = {{"1E-200", -200, 1}, {"1E200", 200, 1}, {"3000000000000", 12, 3}, {"1E-4900", -4900, 1}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.value);
        SystemPicture picture;
        const QImage image = Picture(picture, Method::Cramer, {{{"1", "0"}, {"0", "1"}}, {row.value, row.value}});
        EXPECT_EQ(picture.Scene().exponent, row.exponent);
        ASSERT_TRUE(picture.Scene().point.has_value());
        EXPECT_NEAR((*picture.Scene().point)[0], row.drawnAt, 1e-9);
        EXPECT_TRUE(TextDrawn(image, picture, AxisName("x", row.exponent)));
    }
}

// The rank's verdict of one common point comes with the point marked.
TEST(SystemPictureTest, TheRanksCommonPointIsMarked) {
    SystemPicture picture;
    const QImage image = Picture(picture, Method::Rank, {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}});
    ASSERT_TRUE(picture.Scene().point.has_value());
    EXPECT_TRUE(picture.Scene().caption.contains(QString::fromUtf8("(1; 1)")));
    EXPECT_TRUE(IsNear(image.pixel(picture.OnWidget(*picture.Scene().point).toPoint()), Qt::black));
}
